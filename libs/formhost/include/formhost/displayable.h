#pragma once

#include <formhost/vl_runtime.h>

#include <cstdint>
#include <string>

class VL_WINDOWS_SYSTEM;

// The protocol of every object with forms. The runtime writes both attributes by name:
// data_was_accepted when a form of the object closes, sys_id while one is the active window.
class DISPLAYABLE : public VL_RUNTIME {
public:
    bool data_was_accepted = false;
    std::int32_t sys_id = 0;

    // Show the form modally; data_was_accepted tells afterwards whether the user accepted it.
    void display(std::int32_t form_number);
    void activate(std::int32_t form_number);
    // Shows the form and returns at once.
    void display_only(std::int32_t form_number);
    // Shows a form designed for another class, bound to this object.
    void display_parent_form(const std::string& class_name, std::int32_t form_number);

    // Close the object's form, after validating it for accept, from one of its callbacks.
    void accept();
    void cancel();

    // The open forms show the object's current values again.
    void update(corerun::Object* object, bool force);
    // True when the forms showing the object hold valid values; quiet shows no message.
    bool validate(corerun::Object* object, bool all, bool quiet);

    // The program's window-system services.
    static VL_WINDOWS_SYSTEM& sys();
};
