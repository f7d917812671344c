#pragma once

#include <loomstore.h>

#include <cstdint>

// Value kinds of the store's items.
enum StoreKind : ValueKind {
    Ordered = 1,
    Sorted = 2,
    Integer = 10,
    String = 11,
    Boolean = 12,
    Character = 13,
    Double = 14
};

// Where and how large an item lies.
struct Geometry {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// Form-base items as the designer leaves them: a container added once and then found again,
// values set in place. Fixtures derive from it so their tests call the helpers unqualified.
class BaseWriting {
public:
    // The child of the sign, added as an empty container when absent.
    static ItemHandle ensure(ItemHandle parent, PropertySign sign);
    static void set_int(ItemHandle holder, PropertySign sign, int32_t value);
    static void set_bool(ItemHandle holder, PropertySign sign, bool value);
    // A link under the sign; a kind of 0 or a null feature or class name leaves that property out.
    static ItemHandle link(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                           const char* class_name);
    // A literal chain under the sign.
    static ItemHandle literal(ItemHandle holder, PropertySign sign, ValueKind kind, const char* text,
                              char letter = 'L');
    // The literal value of a link; a Double is given as its text.
    static void literal_value(ItemHandle link, StoreKind kind, const char* text);
    static ItemHandle condition(ItemHandle item, PropertySign sign);
    static ItemHandle event(ItemHandle item, PropertySign group, PropertySign sign);
    static void set_geometry(ItemHandle item, const Geometry& geometry);
    // The common properties every window item requires: the style, no extended style, the
    // default colour. Returns the common item.
    static ItemHandle set_common(ItemHandle item, int32_t style);
    // A Sans 10 font in the default colour.
    static void set_font(ItemHandle common);
    // A widget item in the form's widget list with every required property.
    static ItemHandle add_widget_item(ItemHandle form_item, PropertySign sign, const Geometry& geometry,
                                      int32_t style);
};
