/*
 * Writes form items into the store for the tests, through small helpers that build on one another.
 * ensure and the setters look for a child first and reuse it, so calling them again changes an
 * item in place. link, literal and add_widget_item add a new child on each call. add_widget_item
 * joins the pieces into a widget with geometry, common properties and a font.
 */
#include "base_writing.h"

#include "loomrun/link_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <string>

namespace {

constexpr int32_t default_colour = 0x40000000;

}  // namespace

ItemHandle BaseWriting::ensure(ItemHandle parent, PropertySign sign) {
    ItemHandle found = vlf_get_prop(parent, sign);
    return found != nullptr ? found : vlf_add_property(parent, Ordered, sign, nullptr);
}

void BaseWriting::set_int(ItemHandle holder, PropertySign sign, int32_t value) {
    ItemHandle item = vlf_get_prop(holder, sign);
    // A new item is added without a value and takes the same path as a found one, so the number is
    // set in one place.
    if (item == nullptr) item = vlf_add_property(holder, Integer, sign, nullptr);
    vlf_set_prop_int(item, value);
}

void BaseWriting::set_bool(ItemHandle holder, PropertySign sign, bool value) {
    ItemHandle item = vlf_get_prop(holder, sign);
    if (item == nullptr) item = vlf_add_property(holder, Boolean, sign, nullptr);
    vlf_set_prop_boo(item, value ? 1 : 0);
}

ItemHandle BaseWriting::link(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                             const char* class_name) {
    // Added without looking for an existing child, so a caller wanting a single link under the
    // sign writes it once.
    ItemHandle made = vlf_add_property(holder, Ordered, sign, nullptr);
    // The store takes the kind as text, so the letter gets a terminator to become a string of one
    // character.
    const char letter[] = {kind, 0};
    if (kind != 0) vlf_add_property(made, Character, VL_KIND, letter);
    if (feature != nullptr) vlf_add_property(made, String, VL_FEATURE_NAME, feature);
    if (class_name != nullptr) vlf_add_property(made, String, VL_CLASS_NAME, class_name);
    return made;
}

ItemHandle BaseWriting::literal(ItemHandle holder, PropertySign sign, ValueKind kind, const char* text,
                                char letter) {
    ItemHandle first = vlf_add_property(holder, Ordered, sign, nullptr);
    const char kind_letter[] = {letter, 0};
    vlf_add_property(first, Character, VL_KIND, kind_letter);
    literal_value(first, static_cast<StoreKind>(kind), text);
    return first;
}

void BaseWriting::literal_value(ItemHandle link, StoreKind kind, const char* text) {
    // A Double is added empty and then set as a number, since the other kinds alone pass their
    // text on. std::stod throws when the text does not begin with a number.
    ItemHandle item = vlf_add_property(link, kind, VL_LITERAL, kind == Double ? nullptr : text);
    if (kind == Double) vlf_set_prop_double(item, std::stod(text));
}

ItemHandle BaseWriting::condition(ItemHandle item, PropertySign sign) {
    return event(item, VL_CONDITIONS, sign);
}

ItemHandle BaseWriting::event(ItemHandle item, PropertySign group, PropertySign sign) {
    // The path is item, events, group, sign. Missing steps are added on the way, so two events of
    // one group share their containers.
    return ensure(ensure(ensure(item, VL_EVENTS), group), sign);
}

void BaseWriting::set_geometry(ItemHandle item, const Geometry& geometry) {
    ItemHandle holder = ensure(item, VL_GEOMETRY);
    set_int(holder, VL_X, geometry.x);
    set_int(holder, VL_Y, geometry.y);
    set_int(holder, VL_WIDTH, geometry.width);
    set_int(holder, VL_HEIGHT, geometry.height);
}

ItemHandle BaseWriting::set_common(ItemHandle item, int32_t style) {
    ItemHandle common = ensure(ensure(item, VL_PROPERTIES), VL_COMMON);
    set_int(common, VL_STYLE, style);
    set_int(common, VL_EX_STYLE, 0);
    set_int(common, VL_COLOUR, default_colour);
    return common;
}

void BaseWriting::set_font(ItemHandle common) {
    ItemHandle font = ensure(common, VL_FONT);
    // Unlike the numbers below, the face is added without a search, so this is meant for a common
    // item that has no font yet.
    vlf_add_property(font, String, VL_FONT_FACE, "Sans");
    set_int(font, VL_STYLE, 0);
    set_int(font, VL_FONT_SIZE, 10);
    set_int(font, VL_COLOUR, default_colour);
}

ItemHandle BaseWriting::add_widget_item(ItemHandle form_item, PropertySign sign, const Geometry& geometry,
                                        int32_t style) {
    // Each call makes an item of its own, even for a sign the list already holds, while the list
    // itself is shared.
    ItemHandle item = vlf_add_property(ensure(form_item, VL_WIDGETS), Ordered, sign, nullptr);
    set_geometry(item, geometry);
    set_font(set_common(item, style));
    return item;
}
