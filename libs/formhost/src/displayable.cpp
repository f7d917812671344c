/*
 * Opens, closes, updates and validates forms on behalf of a displayable object. The four opening
 * routines each store their call's result in data_was_accepted, overwriting the answer of the form
 * before, so it must be read before another is opened. Update and validation pass the object on as
 * a handle.
 */
#include <formhost/displayable.h>

#include <formhost/vl_windows_system.h>

#include "object_handles.h"

void DISPLAYABLE::display(std::int32_t form_number) { data_was_accepted = display_form(form_number); }

void DISPLAYABLE::activate(std::int32_t form_number) { data_was_accepted = activate_form(form_number); }

void DISPLAYABLE::display_only(std::int32_t form_number) {
    data_was_accepted = independed_display_form(form_number);
}

void DISPLAYABLE::display_parent_form(const std::string& class_name, std::int32_t form_number) {
    data_was_accepted = display_it(class_name, form_number);
}

// Differs from cancel only in the flag given to close_form.
void DISPLAYABLE::accept() { close_form(true); }

void DISPLAYABLE::cancel() { close_form(false); }

void DISPLAYABLE::update(corerun::Object* object, bool force) {
    internal_update(jni_handle(), formhost::handle_or_null(object), force);
}

bool DISPLAYABLE::validate(corerun::Object* object, bool all, bool quiet) {
    return internal_validate(jni_handle(), formhost::handle_or_null(object), all, quiet) != 0;
}

// One system object serves all displayables; it is built on the first call and lives until the
// program ends.
VL_WINDOWS_SYSTEM& DISPLAYABLE::sys() {
    static VL_WINDOWS_SYSTEM system;
    return system;
}
