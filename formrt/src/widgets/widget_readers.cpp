/*
 * Reads a widget's settings, which can have a static value stored with the form and a dynamic one
 * that the host computes. An item is bound when it has a VL_DYNAMIC entry; the chain under its
 * VL_NEXT entry is then evaluated by the host, and the static value serves otherwise. The GetOwn
 * methods follow a path of signs down from widget_item_ and read static values alone. The
 * ApplyDynamic methods change style_, ex_style_ and the coordinates in place, so the static values
 * have to be set before they run.
 */
#include "loomrun/widgets/AbstractWidget.h"

#include "loomrun/binding.h"
#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/string_conversions.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "forms/form_assertions.h"
#include "text/utf.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool is_bound(ItemHandle dynamic_item) {
    return dynamic_item != nullptr && vlf_get_prop(dynamic_item, VL_DYNAMIC) != nullptr;
}

ItemHandle item_at(ItemHandle item, std::initializer_list<PropertySign> path) {
    // An empty path gives the item itself. A missing step gives null, which the GetOwn methods
    // turn into their default or a null string.
    for (PropertySign sign : path) {
        if (item == nullptr) return nullptr;
        item = vlf_get_prop(item, sign);
    }
    return item;
}

}  // namespace

ItemHandle CLOOMRUN_AbstractWidget::PreferDynamic(ItemHandle static_item, ItemHandle dynamic_item) {
    // An entry that exists without being bound does not hide the static one.
    return is_bound(dynamic_item) ? dynamic_item : static_item;
}

ItemHandle CLOOMRUN_AbstractWidget::SelectProp(ItemHandle static_holder, ItemHandle dynamic_holder,
                                               PropertySign sign) const {
    return SelectProp(static_holder, dynamic_holder, sign, sign);
}

ItemHandle CLOOMRUN_AbstractWidget::SelectProp(ItemHandle static_holder, ItemHandle dynamic_holder,
                                               PropertySign static_sign, PropertySign dynamic_sign) const {
    return PreferDynamic(GetProp(static_holder, static_sign), GetProp(dynamic_holder, dynamic_sign));
}

bool CLOOMRUN_AbstractWidget::GetDynamicBool(ItemHandle static_item, ItemHandle dynamic_item, bool default_value) {
    // The default belongs to the static side alone. When a bound read fails, the failure is
    // reported and whatever the host call gave is returned.
    if (!is_bound(dynamic_item)) return GetPropBoo(static_item, default_value);
    const bool value = loomrun_get_boolean(host_table_, host_object_, GetProp(dynamic_item, VL_NEXT)) != 0;
    check_widget_exception(this, window_class_, u"Get Dynamic Boolean Property Exception");
    return value;
}

WideText CLOOMRUN_AbstractWidget::GetDynamicStr(ItemHandle static_item, ItemHandle dynamic_item) {
    if (!is_bound(dynamic_item)) return static_item == nullptr ? nullptr : GetPropStr(static_item);
    // Duplicated before the check, because the check may run the widget's exception handler, and
    // with it more host code.
    WideText value(dup_wide_string(loomrun_get_string(host_table_, host_object_, GetProp(dynamic_item, VL_NEXT))));
    check_widget_exception(this, window_class_, u"Get Dynamic String Property Exception");
    return value;
}

int32_t CLOOMRUN_AbstractWidget::GetDynamicInt(ItemHandle static_item, ItemHandle dynamic_item) {
    if (!is_bound(dynamic_item)) return GetPropInt(static_item, 0);
    const int32_t value = loomrun_get_integer(host_table_, host_object_, GetProp(dynamic_item, VL_NEXT));
    check_widget_exception(this, window_class_, u"Get Dynamic Integer Property Exception");
    return value;
}

int32_t CLOOMRUN_AbstractWidget::GetOwnInt(int32_t default_value, std::initializer_list<PropertySign> path) const {
    return GetPropInt(item_at(widget_item_, path), default_value);
}

bool CLOOMRUN_AbstractWidget::GetOwnBoo(bool default_value, std::initializer_list<PropertySign> path) const {
    return GetPropBoo(item_at(widget_item_, path), default_value);
}

WideText CLOOMRUN_AbstractWidget::GetOwnStr(std::initializer_list<PropertySign> path) const {
    ItemHandle item = item_at(widget_item_, path);
    return item == nullptr ? nullptr : GetPropStr(item);
}

bool CLOOMRUN_AbstractWidget::TestOwnFlags(int32_t mask, std::initializer_list<PropertySign> path) const {
    // One common bit is enough: mask 6 matches a stored 2 as well as a stored 4. A missing item
    // reads as 0 and matches nothing.
    return (GetOwnInt(0, path) & mask) != 0;
}

bool CLOOMRUN_AbstractWidget::HasRequiredItem(std::string_view names, std::initializer_list<PropertySign> path) {
    ItemHandle item = widget_item_;
    std::size_t named = 0;
    for (PropertySign sign : path) {
        // Moves to the end of the name that belongs to this sign, so names needs one name per
        // sign, separated by slashes. For "Geometry/Width" the first step stops at 8 and reports
        // "Geometry"; the second finds no further slash, and the full text is reported.
        named = names.find('/', named + 1);
        item = item == nullptr ? nullptr : vlf_get_prop(item, sign);
        if (item == nullptr) {
            ReportMissingItem(names.substr(0, named));
            return false;
        }
    }
    return true;
}

// "ORDER, Form 1, Label 2: Geometry": the class of the form, then each widget from the form down.
void CLOOMRUN_AbstractWidget::ReportMissingItem(std::string_view item) {
    std::string where;
    if (const CLOOMRUN_Form* form = GetForm(); form != nullptr && form->class_name() != nullptr) {
        where = form->class_name();
    }
    const char16_t* description = GetDescription();
    const std::string lines = description == nullptr ? std::string() : text::utf16_to_utf8(description);
    for (std::size_t start = 0; start < lines.size();) {
        // The last line has no newline after it, so the end is capped at the size, and start then
        // passes the size and ends the loop. "Form 1\nLabel 2" gives the ranges 0 to 6 and 7 to
        // 14.
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        // Empty lines are passed over, and the separator is left out while nothing stands before
        // it.
        if (end > start) where += (where.empty() ? "" : ", ") + lines.substr(start, end - start);
        start = end + 1;
    }
    form_assertion_arg(host_table_, "Form base item missing", (where + ": " + std::string(item)).c_str());
}

// Names match as substrings, so a name also matches the tail of a longer entry name.
char* CLOOMRUN_AbstractWidget::GetOption(const char* name) const {
    ItemHandle options_item = GetProp(dynamic_item_, VL_OPTIONS);
    if (options_item == nullptr || name == nullptr || *name == '\0') return nullptr;
    const char* stored = vlf_get_prop_str(options_item);
    if (stored == nullptr) return nullptr;
    const std::string_view options(stored);
    const std::string_view wanted(name);
    for (std::size_t found = options.find(wanted); found != std::string_view::npos;
         found = options.find(wanted, found + wanted.size())) {
        const std::size_t after = found + wanted.size();
        // A hit without an equals sign right after it is not an option name, so the search goes on
        // behind it.
        if (after >= options.size() || options[after] != '=') continue;
        // In "width=10;color=red", width is found at 0 and its value runs from 6 up to the
        // semicolon at 8, giving "10". The last entry has no semicolon; the count is then huge,
        // and substr cuts it at the end of the text, giving "red".
        const std::string_view value = options.substr(after + 1, options.find(';', after + 1) - after - 1);
        // The caller owns this copy and releases it with free. An option with nothing after its
        // equals sign gives an empty string, not null.
        return strndup(value.data(), value.size());
    }
    return nullptr;
}

void CLOOMRUN_AbstractWidget::ApplyDynamicStyle(ItemHandle dynamic_item) {
    ApplyDynamicStyleBit(dynamic_item, VL_DYNAMIC_GROUP, WS_GROUP);
    ApplyDynamicStyleBit(dynamic_item, VL_DYNAMIC_TABSTOP, WS_TABSTOP);
    ApplyDynamicStyleBit(dynamic_item, VL_DYNAMIC_BORDER, WS_BORDER);
}

void CLOOMRUN_AbstractWidget::ApplyDynamicExStyle(ItemHandle dynamic_item) {
    ApplyDynamicExStyleBit(dynamic_item, VL_DYNAMIC_CLIENT_EDGE, WS_EX_CLIENTEDGE);
    ApplyDynamicExStyleBit(dynamic_item, VL_DYNAMIC_STATIC_EDGE, WS_EX_STATICEDGE);
    ApplyDynamicExStyleBit(dynamic_item, VL_DYNAMIC_MODAL_FRAME, WS_EX_DLGMODALFRAME);
    ApplyDynamicExStyleBit(dynamic_item, VL_DYNAMIC_TRANSPARENT, WS_EX_TRANSPARENT);
}

void CLOOMRUN_AbstractWidget::ApplyDynamicStyleBit(ItemHandle dynamic_item, PropertySign sign, DWORD bit) {
    ItemHandle override_item = GetProp(dynamic_item, sign);
    if (!is_bound(override_item)) return;
    // Cleared first so that a host answer of false removes a bit the static style had set. An
    // unbound override has returned above and leaves the bit as it was.
    style_ &= ~bit;
    if (loomrun_get_boolean(host_table_, host_object_, GetProp(override_item, VL_NEXT))) style_ |= bit;
    check_widget_exception(this, window_class_, u"Set Style Exception");
}

void CLOOMRUN_AbstractWidget::ApplyDynamicStyleBits(ItemHandle dynamic_item, std::span<const DynamicStyleBit> bits) {
    for (const DynamicStyleBit& entry : bits) ApplyDynamicStyleBit(dynamic_item, entry.sign, entry.bit);
}

void CLOOMRUN_AbstractWidget::ApplyDynamicExStyleBit(ItemHandle dynamic_item, PropertySign sign, DWORD bit) {
    ItemHandle override_item = GetProp(dynamic_item, sign);
    if (!is_bound(override_item)) return;
    // Works as in ApplyDynamicStyleBit, but on the extended style, whose bits are numbered
    // separately and must not be mixed with those of style_.
    ex_style_ &= ~bit;
    if (loomrun_get_boolean(host_table_, host_object_, GetProp(override_item, VL_NEXT))) ex_style_ |= bit;
    check_widget_exception(this, window_class_, u"Set StyleEx Exception");
}

bool CLOOMRUN_AbstractWidget::ApplyDynamicGeometry() {
    struct Coordinate {
        PropertySign sign;
        int* value;
        const char16_t* context;
    };
    // Each entry pairs a setting with the member it overrides and with the text that tells the
    // user which coordinate failed.
    const Coordinate coordinates[] = {
        {VL_DYNAMIC_X, &x_, u"Control Position Exception (X value)"},
        {VL_DYNAMIC_Y, &y_, u"Control Position Exception (Y value)"},
        {VL_DYNAMIC_WIDTH, &width_, u"Control Position Exception (width)"},
        {VL_DYNAMIC_HEIGHT, &height_, u"Control Position Exception (height)"},
    };
    bool changed = false;
    for (const Coordinate& coordinate : coordinates) {
        ItemHandle override_item = GetProp(dynamic_item_, coordinate.sign);
        // A coordinate without a bound override keeps its present value and does not count as a
        // change.
        if (!is_bound(override_item)) continue;
        const int value = loomrun_get_integer(host_table_, host_object_, GetProp(override_item, VL_NEXT));
        check_widget_exception(this, window_class_, coordinate.context);
        // Compared before the member is overwritten, and a change found earlier is kept. With
        // width_ at 100 and a host answer of 120 the method returns true; asked again with the
        // same answers it returns false, so the caller can tell whether anything moved.
        changed = changed || value != *coordinate.value;
        *coordinate.value = value;
    }
    return changed;
}
