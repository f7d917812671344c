#include "form_layouts.h"

#include "loomrun/link_signs.h"
#include "loomrun/signs.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_signs.h"

#include <text/utf.h>

#include <loomstore.h>

#include <stdexcept>

namespace {

ItemHandle child(ItemHandle item, std::initializer_list<PropertySign> path) {
    for (const PropertySign sign : path) {
        if (item == nullptr) return nullptr;
        item = vlf_get_prop(item, sign);
    }
    return item;
}

int32_t integer_at(ItemHandle item, std::initializer_list<PropertySign> path) {
    const ItemHandle found = child(item, path);
    return found != nullptr ? vlf_get_prop_int(found) : 0;
}

std::string text_at(ItemHandle item, PropertySign sign) {
    const ItemHandle found = child(item, {sign});
    const char* text = found != nullptr ? vlf_get_prop_str(found) : nullptr;
    return text != nullptr ? text : "";
}

// A title chain of one literal link.
std::optional<std::u16string> literal_title(ItemHandle widget) {
    const ItemHandle link = child(widget, {VL_PROPERTIES, VL_COMMON, VL_TITLE, VL_NEXT});
    const ItemHandle kind = child(link, {VL_KIND});
    if (kind == nullptr || vlf_get_prop_char(kind) != 'L' || child(link, {VL_NEXT}) != nullptr) return std::nullopt;
    return text::utf8_to_utf16(text_at(link, VL_LITERAL));
}

std::string value_features(ItemHandle widget) {
    std::string features;
    for (ItemHandle link = child(widget, {VL_VALUE, VL_NEXT}); link != nullptr; link = child(link, {VL_NEXT})) {
        if (!features.empty()) features += '/';
        features += text_at(link, VL_CLASS_NAME) + '.' + text_at(link, VL_FEATURE_NAME);
    }
    return features;
}

// The runtime creates a radio button as BS_RADIOBUTTON whatever automatic type the base stores,
// and every window hidden, to show it on its first refresh.
DWORD shown_style(int32_t sign, DWORD stored) {
    if (sign == VL_WIDGET_RADIO_BUTTON) stored = (stored & ~DWORD{BS_TYPEMASK}) | BS_RADIOBUTTON;
    return stored | WS_CHILD | WS_VISIBLE;
}

WidgetLayout widget_layout(ItemHandle widget) {
    WidgetLayout layout;
    layout.sign = vlf_get_item_sign(widget);
    const CLOOMRUN_AbstractWidget* prototype = loomrun_widget_server().GetPrototype(layout.sign);
    if (prototype == nullptr) throw std::runtime_error("no widget of sign " + std::to_string(layout.sign));
    layout.window_class = prototype->window_class() != nullptr ? prototype->window_class() : u"";
    layout.style = shown_style(layout.sign, static_cast<DWORD>(integer_at(widget, {VL_PROPERTIES, VL_COMMON, VL_STYLE})));
    layout.ex_style = static_cast<DWORD>(integer_at(widget, {VL_PROPERTIES, VL_COMMON, VL_EX_STYLE}));
    const int x = integer_at(widget, {VL_GEOMETRY, VL_X});
    const int y = integer_at(widget, {VL_GEOMETRY, VL_Y});
    layout.place = {x, y, x + integer_at(widget, {VL_GEOMETRY, VL_WIDTH}), y + integer_at(widget, {VL_GEOMETRY, VL_HEIGHT})};
    layout.title = literal_title(widget);
    const ItemHandle font = child(widget, {VL_PROPERTIES, VL_COMMON, VL_FONT});
    layout.font = {text::utf8_to_utf16(text_at(font, VL_FONT_FACE)), integer_at(font, {VL_FONT_SIZE}),
                   integer_at(font, {VL_STYLE})};
    layout.value = value_features(widget);
    return layout;
}

}  // namespace

std::vector<FormLayout> form_layouts(const std::string& text_base) {
    const FormBaseHandle base = vlf_open_base(text_base.c_str());
    if (base == nullptr) throw std::runtime_error("cannot read the form base " + text_base);
    std::vector<FormLayout> forms;
    for (ItemPosition at = vlf_get_first_class(base); at != 0; at = vlf_get_next_class(base, at)) {
        const ClassEntryHandle entry = vlf_class_item(base, at);
        const std::string class_name = vlf_class_item_name(entry);
        for (ItemPosition form_at = vlf_get_first_class_form(entry); form_at != 0;
             form_at = vlf_get_next_class_form(entry, form_at)) {
            const int32_t id = vlf_class_form_item_id(vlf_class_form_item(entry, form_at));
            FormLayout form{class_name + " form " + std::to_string(id), {}};
            const ItemHandle widgets = child(vlf_get_form(base, class_name.c_str(), id), {VL_WIDGETS});
            for (ItemPosition p = widgets != nullptr ? vlf_get_first_prop_position(widgets) : 0; p != 0;
                 p = vlf_get_next_prop_position(widgets, p)) {
                form.widgets.push_back(widget_layout(vlf_item_by_position(widgets, p)));
            }
            forms.push_back(std::move(form));
        }
    }
    vlf_close_base(base);
    return forms;
}

std::string widget_name(const WidgetLayout& widget) {
    if (widget.title && !widget.title->empty()) return '"' + text::utf16_to_utf8(*widget.title) + '"';
    return text::utf16_to_utf8(widget.window_class) + " at " + std::to_string(widget.place.left) + "," +
           std::to_string(widget.place.top);
}
