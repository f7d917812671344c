#pragma once

#include <formhost/loomrun_core.h>

#include <cstdint>
#include <string>
#include <variant>

// Any value of the program: void, a basic value or an object (null is void as well).
using AnyValue = std::variant<std::monostate, bool, std::int32_t, char, float, double, std::string,
                              const corerun::Object*>;

// One routine per service of the form runtime, called with the host table and this object.
// The object's dynamic class must be registered with corerun. Failures of the runtime pass
// through unchanged: its boxes, and for an unknown form the end of the program.
class VL_RUNTIME : public LOOMRUN_CORE {
public:
    // Shows the form of that number designed for the object's class, modally; true when the
    // user accepted it.
    bool display_form(std::int32_t form_number);
    // The same with a form designed for the class named.
    bool display_it(const std::string& class_name, std::int32_t form_number);
    bool activate_form(std::int32_t form_number);
    bool activate_class_form(const std::string& class_name, std::int32_t form_number);
    // Shows the form and returns at once; true when it was shown.
    bool independed_display_form(std::int32_t form_number);
    bool independed_display_it(const std::string& class_name, std::int32_t form_number);
    // Closes the form showing the object; with accept, only when the form is valid.
    void close_form(bool accept);

    // Form bases: a resource of the program of that type, else a file of that name.
    void add_resource_file(const std::string& name);
    void remove_resource_file(const std::string& name);
    // Forms created later take the program's icon of that id.
    void set_icon(std::int32_t icon_id);
    // Paints what waits to be painted.
    void peek_messages();
    // The active form shows the object from now on.
    void reattach(corerun::Object* object);

    // True for void, false, 0, the character of code 0 and 0.0; false for anything else, the
    // empty string and every object among it.
    static bool is_default(const AnyValue& value);

protected:
    // The registered name of the object's dynamic class, a new string each time.
    std::string generating_type() const;
    jobject current();
};
