#pragma once

#include "../base_writing.h"

#include <loomstore.h>

#include <string>

// Items of one class's forms in the end-to-end hosts' bases; a Java class's links carry their
// signatures.
class FormWriter : BaseWriting {
public:
    FormWriter(FormBaseHandle base, const char* class_name, bool java)
        : base_(base), class_name_(class_name), java_(java) {}

    // A captioned popup form with the geometry of its client area and a literal title.
    ItemHandle form(int32_t number, const char* title, const Geometry& geometry) const;
    static ItemHandle widget(ItemHandle form, PropertySign sign, const Geometry& geometry, int32_t style,
                             const char* title = nullptr);
    // A one-link chain of the class, or of the class named, under the sign.
    ItemHandle chain(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                     const char* signature = nullptr, const char* class_name = nullptr) const;
    ItemHandle value(ItemHandle widget_item, char kind, const char* feature, const char* signature = nullptr) const;
    // A procedure call appended to the action list; its link.
    ItemHandle call(ItemHandle actions, const char* feature, const char* signature = "()V") const;
    // A range of literal bounds; the message and its beep when a message is given.
    static void range(ItemHandle group, const char* minimum, const char* maximum, const char* message = nullptr);
    static ItemHandle group(ItemHandle widget_item, PropertySign sign);
    static ItemHandle dynamic_item(ItemHandle widget_item);
    // A popup of the form's menu bar, and a command of a popup calling the routine.
    static ItemHandle menu_popup(ItemHandle form, const char* title);
    void menu_command(ItemHandle popup, const char* title, const char* routine) const;

    using BaseWriting::condition;
    using BaseWriting::ensure;
    using BaseWriting::event;
    using BaseWriting::literal;
    using BaseWriting::set_bool;
    using BaseWriting::set_int;

private:
    FormBaseHandle base_;
    const char* class_name_;
    bool java_;
};

// Saves and closes the base; false when it cannot be saved.
bool save_and_close(FormBaseHandle base, const std::string& path);
