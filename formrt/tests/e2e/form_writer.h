#pragma once

#include "../base_writing.h"

#include <loomstore.h>

// Items of one host class's forms, as the test hosts' bases hold them; a Java class's links
// carry their signatures.
class FormWriter : public BaseWriting {
public:
    FormWriter(FormBaseHandle base, const char* class_name, bool java)
        : base_(base), class_name_(class_name), java_(java) {}

    // A popup form with a caption, its title a literal.
    ItemHandle form(int32_t number, const char* title, const Geometry& geometry) const;
    // A widget item with every required property; the title is a literal when given.
    static ItemHandle widget(ItemHandle form, PropertySign sign, const Geometry& geometry, int32_t style,
                             const char* title = nullptr);
    // A one-link chain of the class under the sign.
    ItemHandle chain(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                     const char* signature = nullptr) const;
    // The widget's value binding.
    ItemHandle value(ItemHandle widget_item, char kind, const char* feature, const char* signature = nullptr) const;
    // A procedure call appended to the action list.
    void call(ItemHandle actions, const char* feature) const;
    // The group of the sign under the widget item's 44.
    static ItemHandle group(ItemHandle widget_item, PropertySign sign);

    bool java() const { return java_; }

private:
    FormBaseHandle base_;
    const char* class_name_;
    bool java_;
};
