#pragma once

#include <formhost/loomrun_core.h>

#include <cstdint>
#include <string>
#include <variant>

// The window system's module handle; <windows.h> stays out of this header, since programs that
// include ODBC's headers define the window system's names their own way.
struct HINSTANCE__;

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

    // The bare bindings of the same services, every argument explicit; the routines above
    // call them. Results are the runtime's own.
    static std::int32_t internal_display_form(JNIEnv* table, jobject object, const char* class_name,
                                              std::int32_t form_number);
    static std::int32_t internal_independed_display_form(JNIEnv* table, jobject object, const char* class_name,
                                                         std::int32_t form_number);
    static std::int32_t internal_close_form(JNIEnv* table, jobject object, bool accept);
    static void internal_add_resource_file(JNIEnv* table, const char* name);
    static void internal_remove_resource_file(JNIEnv* table, const char* name);
    // The icon service with the module explicit; c_internal_set_icon is the service as it is.
    static std::int32_t internal_set_icon(HINSTANCE__* module, std::int32_t icon_id);
    static std::int32_t c_internal_set_icon(int table_position, HINSTANCE__* module, std::int32_t icon_id);
    static std::int32_t internal_peek_messages();
    // 1 when a form showing the object was refreshed.
    static std::int32_t internal_update(JNIEnv* table, jobject object, bool force);
    static std::int32_t internal_validate(JNIEnv* table, jobject object, bool all, bool quiet);

protected:
    // The registered name of the object's dynamic class, a new string each time.
    std::string generating_type() const;
    jobject current();
};
