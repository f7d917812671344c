// Writes a form base of its own to the file its argument names, as XML when the name ends in
// ".xml": form 1 of its class GREETING, captioned "Hello", with a button "OK" that accepts the
// form. Then shows the form for a greeting through the host side of the form runtime and prints
// whether it was accepted.
#include <formhost/displayable.h>
#include <formhost/host_classes.h>
#include <loomrun/signs.h>
#include <loomstore.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr ValueKind ordered = 1;
constexpr ValueKind integer = 10;
constexpr ValueKind text = 11;
constexpr ValueKind character = 13;
constexpr std::int32_t default_colour = 0x40000000;
constexpr std::int32_t popup_form = 2;
constexpr std::int32_t captioned = 0xC80000;  // WS_CAPTION | WS_SYSMENU
constexpr std::int32_t tab_stop = 0x30000;    // WS_GROUP | WS_TABSTOP

ItemHandle add(ItemHandle holder, PropertySign sign) { return vlf_add_property(holder, ordered, sign, nullptr); }

void add_number(ItemHandle holder, PropertySign sign, std::int32_t value) {
    vlf_set_prop_int(vlf_add_property(holder, integer, sign, nullptr), value);
}

// A link of the chain under the sign: a literal or a feature of GREETING.
void add_link(ItemHandle holder, PropertySign sign, const char* kind, PropertySign what, const char* value) {
    ItemHandle link = add(holder, sign);
    vlf_add_property(link, character, VL_KIND, kind);
    vlf_add_property(link, text, what, value);
    if (what == VL_FEATURE_NAME) vlf_add_property(link, text, VL_CLASS_NAME, "GREETING");
}

// Geometry, style, font and title, which every window of a form has.
ItemHandle add_window(ItemHandle item, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                      std::int32_t style, const char* title) {
    ItemHandle geometry = add(item, VL_GEOMETRY);
    add_number(geometry, VL_X, x);
    add_number(geometry, VL_Y, y);
    add_number(geometry, VL_WIDTH, width);
    add_number(geometry, VL_HEIGHT, height);
    ItemHandle properties = add(item, VL_PROPERTIES);
    ItemHandle common = add(properties, VL_COMMON);
    add_number(common, VL_FLAGS, style);
    add_number(common, VL_EX_STYLE, 0);
    add_number(common, VL_COLOUR, default_colour);
    ItemHandle font = add(common, VL_FONT);
    vlf_add_property(font, text, VL_FONT_FACE, "Sans");
    add_number(font, VL_FLAGS, 0);
    add_number(font, VL_GEOMETRY, 10);
    add_number(font, VL_COLOUR, default_colour);
    add_link(add(common, VL_TITLE), VL_NEXT, "L", VL_LITERAL, title);
    return properties;
}

bool write_base(const std::string& file) {
    FormBaseHandle base = vlf_new_base("Greetings", 0);
    ItemHandle form = vlf_add_form(base, "GREETING", 1, "Hello");
    add_number(add(add_window(form, 20, 20, 160, 80, captioned, "Hello"), VL_SETTINGS), VL_TYPE, popup_form);
    ItemHandle button = add(add(form, VL_WIDGETS), VL_WIDGET_BUTTON);
    add_window(button, 40, 30, 80, 26, tab_stop, "OK");
    add_link(add(button, VL_VALUE), VL_LINK, "P", VL_FEATURE_NAME, "ok");
    const bool as_xml = file.ends_with(".xml");
    const bool saved = (as_xml ? vlf_saveasxml_base(base, file.c_str()) : vlf_saveas_base(base, file.c_str())) != 0;
    vlf_close_base(base);
    return saved;
}

struct GREETING : DISPLAYABLE {};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: greeting_host <form-base file>\n");
        return 2;
    }
    const std::string file = argv[1];
    if (!write_base(file)) {
        std::fprintf(stderr, "greeting_host: cannot write %s\n", file.c_str());
        return 1;
    }
    register_formhost_classes();
    corerun::define<GREETING, DISPLAYABLE>("GREETING").routine("ok", &DISPLAYABLE::accept);
    GREETING greeting;
    greeting.add_resource_file(file);
    greeting.display(1);
    std::printf("accepted=%s\n", greeting.data_was_accepted ? "true" : "false");
    return 0;
}
