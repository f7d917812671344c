/*
 * Writes a form base with a single order form, in a variant for a C++ or a Java host.
 * write_order_base creates the base and the form item, OrderWriter fills that item in, and the
 * base is then saved and closed. The variants have the same events, condition and menu; they
 * differ in the title, in where the validation text comes from, and in the signatures on the
 * links.
 */
#include "order_form.h"

#include "../base_writing.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <loomstore.h>

#include <windows.h>

namespace {

constexpr int32_t visible_caption = WS_CAPTION | WS_SYSMENU;
constexpr PropertySign menu_flags = 49;

// Keeps a reference to the OrderForm, so it must not outlive it; write_order_base uses it only as
// a temporary within one statement.
class OrderWriter : BaseWriting {
public:
    explicit OrderWriter(const OrderForm& form) : form_(form) {}

    void write(ItemHandle item) const {
        set_geometry(item, {20, 20, 200, 100});
        ItemHandle common = set_common(item, visible_caption);
        set_font(common);
        // Java gets a resource key to look up and C++ the text itself, under different signs, so
        // only one of the two titles is ever stored.
        if (form_.java) literal(ensure(common, VL_RESOURCE_TITLE), VL_NEXT, String, "order.title");
        else literal(ensure(common, VL_TITLE), VL_NEXT, String, "Order");
        ItemHandle properties = ensure(item, VL_PROPERTIES);
        set_int(ensure(properties, VL_FORM_SETTINGS), VL_FORM_KIND, static_cast<int32_t>(FormKind::popup));

        ItemHandle validation = ensure(properties, VL_VALIDATION);
        set_bool(validation, VL_VALIDATION_BEEP, true);
        set_bool(validation, VL_VALIDATION_SHOW, true);
        if (form_.java) {
            // The message is a chain of two links: root is read from the order's class and yields
            // a TreeItem, so text has to name ox/vl/TreeItem as its class instead of the default
            // one.
            ItemHandle root = link(ensure(validation, VL_MESSAGE), VL_NEXT, 'F', "root", "()Lox/vl/TreeItem;");
            link(root, VL_NEXT, 'F', "text", "()Ljava/lang/String;", "ox/vl/TreeItem");
        } else {
            literal(ensure(validation, VL_MESSAGE), VL_NEXT, String, "Not ready");
        }

        // The click and the menu's OK call the same routine, confirm, so both ways of accepting
        // behave alike.
        call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "confirm");
        link(condition(item, VL_VALID), 1, 'V', "ready", "boolean");

        // The File popup is itself an entry of the menu's list, and its commands form a second
        // list under its own VL_WIDGETS. The "&" marks the letter that Windows underlines and
        // takes as the key.
        ItemHandle file = entry(ensure(ensure(item, VL_MENU), VL_WIDGETS), MF_POPUP, "&File");
        ItemHandle commands = ensure(file, VL_WIDGETS);
        call(ensure(entry(commands, MF_STRING, "&OK"), VL_EVENTS), "confirm");
        call(ensure(entry(commands, MF_STRING, "&Ready"), VL_EVENTS), "make_ready");
        call(ensure(entry(commands, MF_STRING, "&Cancel"), VL_EVENTS), "dismiss");

        ItemHandle save = vlf_add_property(ensure(item, VL_ACCELERATORS), Ordered, 1, nullptr);
        // With FVIRTKEY the key is a virtual-key code, and for letters that is the capital's
        // character code. A small 's' would be 0x73, which is F4.
        set_int(save, VL_ACCEL_FLAGS, FVIRTKEY | FCONTROL);
        set_int(save, VL_ACCEL_KEY, 'S');
        set_int(save, VL_ACCEL_COMMAND, 0);
        call(ensure(save, VL_EVENTS), "save");
    }

private:
    // A link of the order's class, or of the class named, under the sign; the signature goes
    // only to Java hosts.
    ItemHandle link(ItemHandle holder, PropertySign sign, char kind, const char* feature, const char* signature,
                    const char* class_name = nullptr) const {
        // The qualified name is needed: a plain link would find this class's own method, take the
        // class name for the signature and call itself without end.
        ItemHandle made = BaseWriting::link(holder, sign, kind, feature,
                                            class_name != nullptr ? class_name : form_.class_name.c_str());
        // Added to the link just made, so each link of a chain carries its own signature.
        if (form_.java) vlf_add_property(made, String, VL_SIGNATURE, signature);
        return made;
    }

    // A procedure call appended to the action list.
    void call(ItemHandle actions, const char* feature) const { link(actions, 1, 'P', feature, "()V"); }

    // An entry appended to the menu list.
    static ItemHandle entry(ItemHandle list, int32_t flags, const char* title) {
        // Each call appends under sign 1 of an ordered list, so the menu shows OK, Ready and
        // Cancel in the order write adds them.
        ItemHandle made = vlf_add_property(list, Ordered, 1, nullptr);
        set_int(made, menu_flags, flags);
        literal(ensure(made, VL_TITLE), VL_NEXT, String, title);
        return made;
    }

    const OrderForm& form_;
};

}  // namespace

bool write_order_base(const std::string& path, const OrderForm& form) {
    const FormBaseHandle base = vlf_new_base("orders", 0);
    // The class name stored with the form is also the default for its links, so the host has to
    // register its class under that name.
    OrderWriter(form).write(vlf_add_form(base, form.class_name.c_str(), form.form_number, "Order"));
    const bool saved = vlf_saveas_base(base, path.c_str()) == 1;
    // Closes the base even after a failed save; the result was taken before, as the handle is of
    // no use afterwards.
    vlf_close_base(base);
    return saved;
}
