/*
 * Builds the items of a form base: forms, widgets, link chains, ranges and menus, each as a tree
 * of signed properties under a form item. A caller makes a form first, hangs widgets and menus on
 * the handles it gets back, and ends with save_and_close, after which the base handle is spent.
 * Chains take the writer's class unless another is named, and carry signatures only for a Java
 * class.
 */
#include "form_writer.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <windows.h>

#include <string>

namespace {

constexpr int32_t popup_kind = static_cast<int32_t>(FormKind::popup);
constexpr PropertySign menu_flags = 49;

// An entry appended to a menu list.
ItemHandle menu_entry(ItemHandle holder, int32_t flags, const char* title) {
    // Entries go under the holder's VL_WIDGETS, whether the holder is the form's menu or a popup,
    // so both levels share this one path.
    ItemHandle made = vlf_add_property(FormWriter::ensure(holder, VL_WIDGETS), Ordered, 1, nullptr);
    FormWriter::set_int(made, menu_flags, flags);
    FormWriter::literal(FormWriter::ensure(made, VL_TITLE), VL_NEXT, String, title);
    return made;
}

}  // namespace

ItemHandle FormWriter::form(int32_t number, const char* title, const Geometry& geometry) const {
    ItemHandle item = vlf_add_form(base_, class_name_, number, title);
    set_geometry(item, geometry);
    ItemHandle common = set_common(item, WS_CAPTION | WS_SYSMENU);
    set_font(common);
    // The title is stored here as a literal besides being passed to vlf_add_form above; a change
    // to one does not reach the other.
    literal(ensure(common, VL_TITLE), VL_NEXT, String, title);
    set_int(ensure(ensure(item, VL_PROPERTIES), VL_FORM_SETTINGS), VL_FORM_KIND, popup_kind);
    return item;
}

ItemHandle FormWriter::widget(ItemHandle form, PropertySign sign, const Geometry& geometry, int32_t style,
                              const char* title) {
    ItemHandle item = add_widget_item(form, sign, geometry, style);
    if (title != nullptr) literal(ensure(group(item, VL_COMMON), VL_TITLE), VL_NEXT, String, title);
    return item;
}

ItemHandle FormWriter::chain(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                             const char* signature, const char* class_name) const {
    ItemHandle made = link(holder, sign, kind, feature, class_name != nullptr ? class_name : class_name_);
    // The signature hangs on the new link itself, so it has to be added after the link is made; a
    // null signature adds nothing even for Java.
    if (java_ && signature != nullptr) vlf_add_property(made, String, VL_SIGNATURE, signature);
    return made;
}

ItemHandle FormWriter::value(ItemHandle widget_item, char kind, const char* feature, const char* signature) const {
    return chain(ensure(widget_item, VL_VALUE), VL_NEXT, kind, feature, signature);
}

ItemHandle FormWriter::call(ItemHandle actions, const char* feature, const char* signature) const {
    // Sign 1 puts the call in the list the way menu_entry adds its entries, while value starts its
    // chain under VL_NEXT.
    return chain(actions, 1, 'P', feature, signature);
}

void FormWriter::range(ItemHandle group, const char* minimum, const char* maximum, const char* message) {
    ItemHandle range = ensure(group, VL_RANGE);
    literal(ensure(range, VL_MINIMUM), VL_NEXT, Integer, minimum);
    literal(ensure(range, VL_MAXIMUM), VL_NEXT, Integer, maximum);
    // Without a message the range keeps its bounds alone: neither a text nor the beep setting is
    // written.
    if (message == nullptr) return;
    literal(ensure(range, VL_MESSAGE), VL_NEXT, String, message);
    set_bool(range, VL_RANGE_BEEP, true);
}

ItemHandle FormWriter::group(ItemHandle widget_item, PropertySign sign) {
    return ensure(ensure(widget_item, VL_PROPERTIES), sign);
}

ItemHandle FormWriter::dynamic_item(ItemHandle widget_item) {
    return ensure(group(widget_item, VL_COMMON), VL_DYNAMIC_PROPERTIES);
}

ItemHandle FormWriter::menu_popup(ItemHandle form, const char* title) {
    return menu_entry(ensure(form, VL_MENU), MF_POPUP, title);
}

void FormWriter::menu_command(ItemHandle popup, const char* title, const char* routine) const {
    // The finished path is form, VL_MENU, VL_WIDGETS, popup, VL_WIDGETS, command, VL_EVENTS, call;
    // the call has the default signature "()V", so the routine takes nothing and returns nothing.
    call(ensure(menu_entry(popup, MF_STRING, title), VL_EVENTS), routine);
}

bool save_and_close(FormBaseHandle base, const std::string& path) {
    // The result is kept before the close, which runs whether or not the save worked; only a
    // return of 1 counts as saved.
    const bool saved = vlf_saveas_base(base, path.c_str()) == 1;
    vlf_close_base(base);
    return saved;
}
