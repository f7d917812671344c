#include "order_form.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <loomstore.h>

#include <windows.h>

namespace {

constexpr ValueKind ordered = 1;
constexpr int32_t visible_caption = WS_CAPTION | WS_SYSMENU;
constexpr int32_t default_colour = 0x40000000;
constexpr PropertySign menu_flags = 49;

class OrderWriter {
public:
    explicit OrderWriter(const OrderForm& form) : form_(form) {}

    void write(ItemHandle item) const {
        ItemHandle geometry = add(item, VL_GEOMETRY);
        integer(geometry, VL_X, 20);
        integer(geometry, VL_Y, 20);
        integer(geometry, VL_WIDTH, 200);
        integer(geometry, VL_HEIGHT, 100);
        ItemHandle properties = add(item, VL_PROPERTIES);
        ItemHandle common = add(properties, VL_COMMON);
        integer(common, VL_STYLE, visible_caption);
        integer(common, VL_EX_STYLE, 0);
        integer(common, VL_COLOUR, default_colour);
        ItemHandle font = add(common, VL_FONT);
        vlf_add_property(font, VL_KIND_STRING, VL_FONT_FACE, "Sans");
        integer(font, VL_STYLE, 0);
        integer(font, VL_FONT_SIZE, 10);
        integer(font, VL_COLOUR, default_colour);
        if (form_.java) literal(add(common, VL_RESOURCE_TITLE), "order.title");
        else literal(add(common, VL_TITLE), "Order");
        integer(add(properties, VL_FORM_SETTINGS), VL_FORM_KIND, kind_popup);

        ItemHandle validation = add(properties, VL_VALIDATION);
        boolean(validation, VL_VALIDATION_BEEP, true);
        boolean(validation, VL_VALIDATION_SHOW, true);
        if (form_.java) {
            ItemHandle root = link(add(validation, VL_MESSAGE), VL_NEXT, 'F', "root", "()Lox/vl/TreeItem;");
            link(root, VL_NEXT, 'F', "text", "()Ljava/lang/String;", "ox/vl/TreeItem");
        } else {
            literal(add(validation, VL_MESSAGE), "Not ready");
        }

        ItemHandle events = add(item, VL_EVENTS);
        call(add(add(events, VL_MOUSE_EVENTS), VL_ON_CLICK), "confirm");
        link(add(add(events, VL_CONDITIONS), VL_VALID), 1, 'V', "ready", "boolean");

        ItemHandle file = entry(add(add(item, VL_MENU), VL_WIDGETS), MF_POPUP, "&File");
        ItemHandle commands = add(file, VL_WIDGETS);
        call(add(entry(commands, MF_STRING, "&OK"), VL_EVENTS), "confirm");
        call(add(entry(commands, MF_STRING, "&Ready"), VL_EVENTS), "make_ready");
        call(add(entry(commands, MF_STRING, "&Cancel"), VL_EVENTS), "dismiss");

        ItemHandle save = add(add(item, VL_ACCELERATORS), 1);
        integer(save, VL_ACCEL_FLAGS, FVIRTKEY | FCONTROL);
        integer(save, VL_ACCEL_KEY, 'S');
        integer(save, VL_ACCEL_COMMAND, 0);
        call(add(save, VL_EVENTS), "save");
    }

private:
    static ItemHandle add(ItemHandle parent, PropertySign sign) {
        return vlf_add_property(parent, ordered, sign, nullptr);
    }

    static void integer(ItemHandle parent, PropertySign sign, int32_t value) {
        vlf_set_prop_int(vlf_add_property(parent, VL_KIND_INTEGER, sign, nullptr), value);
    }

    static void boolean(ItemHandle parent, PropertySign sign, bool value) {
        vlf_set_prop_boo(vlf_add_property(parent, VL_KIND_BOOLEAN, sign, nullptr), value ? 1 : 0);
    }

    // A literal text chain at 93 of the holder.
    static void literal(ItemHandle holder, const char* text) {
        ItemHandle first = add(holder, VL_NEXT);
        vlf_add_property(first, VL_KIND_CHARACTER, VL_KIND, "L");
        vlf_add_property(first, VL_KIND_STRING, VL_LITERAL, text);
    }

    // A link of the order's class, or of the class named, under the sign; the signature goes
    // only to Java hosts.
    ItemHandle link(ItemHandle holder, PropertySign sign, char kind, const char* feature, const char* signature,
                    const char* class_name = nullptr) const {
        ItemHandle made = add(holder, sign);
        const char letter[] = {kind, 0};
        vlf_add_property(made, VL_KIND_CHARACTER, VL_KIND, letter);
        vlf_add_property(made, VL_KIND_STRING, VL_FEATURE_NAME, feature);
        vlf_add_property(made, VL_KIND_STRING, VL_CLASS_NAME,
                         class_name != nullptr ? class_name : form_.class_name.c_str());
        if (form_.java) vlf_add_property(made, VL_KIND_STRING, VL_SIGNATURE, signature);
        return made;
    }

    // A procedure call appended to the action list.
    void call(ItemHandle actions, const char* feature) const { link(actions, 1, 'P', feature, "()V"); }

    static ItemHandle entry(ItemHandle list, int32_t flags, const char* title) {
        ItemHandle made = add(list, 1);
        integer(made, menu_flags, flags);
        literal(add(made, VL_TITLE), title);
        return made;
    }

    const OrderForm& form_;
};

}  // namespace

bool write_order_base(const std::string& path, const OrderForm& form) {
    const FormBaseHandle base = vlf_new_base("orders", 0);
    OrderWriter(form).write(vlf_add_form(base, form.class_name.c_str(), form.form_number, "Order"));
    const bool saved = vlf_saveas_base(base, path.c_str()) == 1;
    vlf_close_base(base);
    return saved;
}
