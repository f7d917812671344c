/*
 * Builds a form's menu bar from its stored item, keeps captions and states up to date, and runs
 * the chosen entry. Commands have no stored number: visible entries without a sub list are
 * numbered in depth-first order from first_command. Fill, Walk and FindIn must therefore skip and
 * descend in exactly the same way, or a click would run the wrong action. Conditions and captions
 * are evaluated on the form's host object.
 */
#include "loomrun/forms/VLMenu.h"

#include "loomrun/binding.h"
#include "loomrun/forms/Form.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/link_signs.h"
#include "loomrun/string_conversions.h"
#include "loomrun/string_table.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"
#include "item_children.h"

#include <string_view>

namespace {

constexpr UINT first_command = 5000;
constexpr UINT last_command = 6000;
constexpr std::u16string_view window_entry = u"&Window";

}  // namespace

CVLMenu::CVLMenu(JNIEnv* host_table, ItemHandle menu_item, CLOOMRUN_Form* form)
    : menu_item_(menu_item), form_(form), host_table_(host_table) {
    ItemHandle list = GetProp(menu_item, VL_WIDGETS);
    // Without a list there is no menu bar, and Refresh and the destructor test for that.
    if (list == nullptr) return;
    menu_bar_ = CreateMenu();
    Fill(menu_bar_, list);
}

CVLMenu::~CVLMenu() {
    // DestroyMenu also destroys the popups attached to the bar, so they need no handles of their
    // own here.
    if (menu_bar_ != nullptr) DestroyMenu(menu_bar_);
}

bool CVLMenu::IsHidden(ItemHandle entry) const {
    ItemHandle flags = GetProp(entry, VL_STYLE);
    if (flags == nullptr) form_assertion(host_table_, "Menu entry without flags");
    return (Flags(entry) & VL_MENU_HIDDEN) != 0;
}

UINT CVLMenu::Flags(ItemHandle entry) const {
    // An entry without stored flags counts as a plain, visible text entry.
    return static_cast<UINT>(GetPropInt(GetProp(entry, VL_STYLE), MF_STRING));
}

ItemHandle CVLMenu::OpenSubList(ItemHandle entry) const {
    ItemHandle list = GetProp(entry, VL_WIDGETS);
    // An empty sub list counts as none, so the entry becomes a command and takes a number.
    return list != nullptr && vlf_get_children_count(list) > 0 ? list : nullptr;
}

WideText CVLMenu::Caption(ItemHandle entry) {
    ItemHandle dynamic_title = GetProp(entry, VL_DYNAMIC_PROPERTIES, VL_DYNAMIC_TITLE);
    // A bound title wins over the stored one only when it is marked as dynamic.
    ItemHandle title = GetProp(dynamic_title, VL_DYNAMIC) != nullptr ? dynamic_title : GetProp(entry, VL_TITLE);
    if (title == nullptr) form_assertion(host_table_, "Menu entry without title");
    ItemHandle chain = GetProp(title, VL_NEXT);
    if (chain == nullptr) return WideText(dup_wide_string(u""));
    const char16_t* value = loomrun_get_string(host_table_, form_->host_object(), chain);
    // Takes a copy, because the caption is kept by the caller beyond this call. A null answer
    // becomes an empty caption, which the menu calls can still take.
    WideText caption(dup_wide_string(value == nullptr ? u"" : value));
    check_widget_exception(nullptr, u"Menu", u"Menu Exception (get item caption - Title)");
    return caption;
}

void CVLMenu::Fill(HMENU menu, ItemHandle list) {
    int position = 0;
    for (ItemHandle entry : children_of(list)) {
        if (IsHidden(entry)) continue;
        const WideText caption = Caption(entry);
        // Counted among the visible entries, so it matches the position Windows gives the entry in
        // its menu.
        if (std::u16string_view(caption.get()) == window_entry) window_position_ = position;
        const UINT flags = Flags(entry);
        // The stored caption serves as a mark for the window menu; the text shown is taken from
        // the runtime instead.
        const char16_t* text = std::u16string_view(caption.get()) == window_entry ? loomrun_window_menu_text() : caption.get();
        if (ItemHandle sub_list = OpenSubList(entry)) {
            const HMENU popup = CreatePopupMenu();
            // Filled before it is appended, so the commands inside the popup are numbered before
            // those of the entries that follow it.
            Fill(popup, sub_list);
            AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
        } else {
            AppendMenuW(menu, flags, next_command_++, text);
        }
        ++position;
    }
}

// The chains are joined by and: the first that does not hold decides. An empty list gives the
// default, so an entry without conditions is enabled and unchecked.
bool CVLMenu::Condition(ItemHandle list, bool default_value) {
    const std::vector<ItemHandle> chains = children_of(list);
    if (chains.empty()) return default_value;
    for (ItemHandle chain : chains) {
        const HostValue value = loomrun_get_eif_field_value(host_table_, form_->host_object(), chain);
        if (loomrun_has_exception()) {
            check_widget_exception(nullptr, u"Menu", u"Menu Exception (check - Value)");
            // A failed evaluation counts as not holding, which greys the entry or leaves it
            // unchecked.
            return false;
        }
        // For a chain marked this way the upper bytes are ignored: 0x100 counts as false, as its
        // low byte is 0, while 0x101 counts as true.
        const bool holds = GetProp(chain, VL_LOW_BYTE) != nullptr ? (value.j & 0xff) != 0 : value.j != 0;
        if (!holds) return false;
    }
    return true;
}

void CVLMenu::Refresh() {
    if (menu_bar_ == nullptr) return;
    // Starts the numbering again, so that Walk gives the entries the same commands in every
    // refresh.
    next_command_ = first_command;
    Walk(menu_bar_, GetProp(menu_item_, VL_WIDGETS));
}

void CVLMenu::Walk(HMENU menu, ItemHandle list) {
    UINT position = 0;
    for (ItemHandle entry : children_of(list)) {
        // Hidden entries were not appended by Fill, so they must not advance the position or the
        // command number.
        if (IsHidden(entry)) continue;
        const WideText caption = Caption(entry);
        const char16_t* text = std::u16string_view(caption.get()) == window_entry ? loomrun_window_menu_text() : caption.get();
        // Enabled and checked states are worked out anew below, so the separator bit is the one
        // stored flag carried over.
        UINT flags = MF_BYPOSITION | (Flags(entry) & MF_SEPARATOR);
        if (!Condition(GetProp(entry, VL_ENABLED), true)) flags |= MF_GRAYED | MF_DISABLED;
        if (Condition(GetProp(entry, VL_MENU_CHECKED), false)) flags |= MF_CHECKED;
        if (ItemHandle sub_list = OpenSubList(entry)) {
            // The popup made by Fill is reused, and its handle is passed back so that the entry
            // keeps its sub menu.
            const HMENU popup = GetSubMenu(menu, static_cast<int>(position));
            ModifyMenuW(menu, position, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
            Walk(popup, sub_list);
        } else {
            ModifyMenuW(menu, position, flags, next_command_++, text);
        }
        ++position;
    }
}

// Counts ordinal down at each visible command and answers the entry where it reaches 0. It is
// passed by reference, so the count goes on across nested lists: commands met in one sub list are
// not counted again after it.
ItemHandle CVLMenu::FindIn(ItemHandle list, int& ordinal) const {
    for (ItemHandle entry : children_of(list)) {
        if (IsHidden(entry)) continue;
        if (ItemHandle sub_list = OpenSubList(entry)) {
            if (ItemHandle found = FindIn(sub_list, ordinal)) return found;
        } else if (--ordinal == 0) {
            return entry;
        }
    }
    return nullptr;
}

ItemHandle CVLMenu::Find(UINT command) const {
    // Command 5000 becomes ordinal 1, the first visible command, and 5002 becomes ordinal 3.
    int ordinal = static_cast<int>(command - first_command + 1);
    return FindIn(GetProp(menu_item_, VL_WIDGETS), ordinal);
}

bool CVLMenu::Execute(UINT command) {
    // Both ends of the range belong to the menu; a command outside it is refused without a report.
    if (command < first_command || command > last_command) return false;
    ItemHandle entry = Find(command);
    if (entry == nullptr) {
        form_assertion(host_table_, "Menu item position not found");
        return false;
    }
    ItemHandle actions = GetProp(entry, VL_EVENTS);
    if (actions == nullptr) form_assertion(host_table_, "Menu entry without actions");
    loomrun_set_active_form(form_);
    form_->RunEventProcedure(actions);
    // Runs after the action, so the form shows what the action changed in the host object.
    form_->UpdateFromHost(nullptr);
    return true;
}
