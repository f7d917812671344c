/*
 * Passes requests to show, close and refresh forms on to the loomrun runtime. Public methods add
 * what the runtime needs, namely the JNI table, this object's handle and a class name, and the
 * internal ones make the C call with flags as 1 or 0. Showing a form gives back the runtime's flag
 * as a bool; closing, resource, icon and message calls drop the runtime's answer.
 */
#include <formhost/vl_runtime.h>

#include "object_handles.h"

#include <loomrun/loomrun.h>

#include <typeinfo>

namespace {

// The runtime answers a 32-bit value whose low byte alone is the flag.
bool low_byte(std::int32_t result) { return (result & 0xFF) != 0; }

// The icon service takes the host table's position, which it does not use.
constexpr int unused_table_position = 0;

}  // namespace

// typeid(*this) asks for the object's own class, so an object of a derived class looks for its
// forms under that class's name.
std::string VL_RUNTIME::generating_type() const { return corerun::detail::class_name_of(typeid(*this)); }

jobject VL_RUNTIME::current() { return corerun::handle_of(*this); }

// The name is a temporary, but it lives until the whole call returns, so the C string passed to
// the runtime stays valid throughout.
bool VL_RUNTIME::display_form(std::int32_t form_number) { return display_it(generating_type(), form_number); }

bool VL_RUNTIME::display_it(const std::string& class_name, std::int32_t form_number) {
    // Only the low byte decides: 0x101 gives true, 0x100 gives false although it is not zero.
    return low_byte(internal_display_form(jni_handle(), current(), class_name.c_str(), form_number));
}

bool VL_RUNTIME::activate_form(std::int32_t form_number) { return activate_class_form(generating_type(), form_number); }

bool VL_RUNTIME::activate_class_form(const std::string& class_name, std::int32_t form_number) {
    return display_it(class_name, form_number);
}

bool VL_RUNTIME::independed_display_form(std::int32_t form_number) {
    return independed_display_it(generating_type(), form_number);
}

bool VL_RUNTIME::independed_display_it(const std::string& class_name, std::int32_t form_number) {
    // Differs from display_it only in the runtime function that it reaches; the arguments and the
    // reading of the answer are the same.
    return low_byte(internal_independed_display_form(jni_handle(), current(), class_name.c_str(), form_number));
}

void VL_RUNTIME::close_form(bool accept) { internal_close_form(jni_handle(), current(), accept); }

void VL_RUNTIME::add_resource_file(const std::string& name) { internal_add_resource_file(jni_handle(), name.c_str()); }

void VL_RUNTIME::remove_resource_file(const std::string& name) {
    internal_remove_resource_file(jni_handle(), name.c_str());
}

// A null name stands for the program's own module, so icon_id refers to the executable's resources
// rather than to those of a library.
void VL_RUNTIME::set_icon(std::int32_t icon_id) { internal_set_icon(GetModuleHandleW(nullptr), icon_id); }

void VL_RUNTIME::peek_messages() { internal_peek_messages(); }

void VL_RUNTIME::reattach(corerun::Object* object) {
    // A null object is allowed and reaches the runtime as a null handle; dereferencing it here
    // would fail.
    loomrun_reattach(jni_handle(), formhost::handle_or_null(object));
}

std::int32_t VL_RUNTIME::internal_display_form(JNIEnv* table, jobject object, const char* class_name,
                                       std::int32_t form_number) {
    return loomrun_display_form(table, object, class_name, form_number);
}

std::int32_t VL_RUNTIME::internal_independed_display_form(JNIEnv* table, jobject object, const char* class_name,
                                                  std::int32_t form_number) {
    return loomrun_independed_display_form(table, object, class_name, form_number);
}

std::int32_t VL_RUNTIME::internal_close_form(JNIEnv* table, jobject object, bool accept) {
    return loomrun_close_form(table, object, accept ? 1 : 0);
}

void VL_RUNTIME::internal_add_resource_file(JNIEnv* table, const char* name) { loomrun_add_res_file(table, name); }

void VL_RUNTIME::internal_remove_resource_file(JNIEnv* table, const char* name) {
    loomrun_remove_res_file(table, name);
}

std::int32_t VL_RUNTIME::internal_set_icon(HINSTANCE module, std::int32_t icon_id) {
    return c_internal_set_icon(unused_table_position, module, icon_id);
}

std::int32_t VL_RUNTIME::c_internal_set_icon(int table_position, HINSTANCE module, std::int32_t icon_id) {
    return loomrun_set_icon(table_position, module, icon_id);
}

std::int32_t VL_RUNTIME::internal_peek_messages() { return loomrun_peek_messages(); }

std::int32_t VL_RUNTIME::internal_update(JNIEnv* table, jobject object, bool force) {
    return loomrun_update_widget(table, object, force ? 1 : 0);
}

std::int32_t VL_RUNTIME::internal_validate(JNIEnv* table, jobject object, bool all, bool quiet) {
    return loomrun_validate_widget(table, object, all ? 1 : 0, quiet ? 1 : 0);
}

// Picks the test by the type that the value holds. No value, false, zero, the NUL character and a
// null object are default, while a string never is, whatever it contains. Negative zero compares
// equal to 0.0 and is default; NaN is not.
bool VL_RUNTIME::is_default(const AnyValue& value) {
    struct Default {
        bool operator()(std::monostate) const { return true; }
        bool operator()(bool flag) const { return !flag; }
        bool operator()(std::int32_t number) const { return number == 0; }
        bool operator()(char character) const { return character == '\0'; }
        bool operator()(float real) const { return real == 0.0f; }
        bool operator()(double real) const { return real == 0.0; }
        bool operator()(const std::string&) const { return false; }
        bool operator()(const corerun::Object* object) const { return object == nullptr; }
    };
    // An alternative added to AnyValue needs an overload that accepts it, or this call does not
    // compile.
    return std::visit(Default{}, value);
}
