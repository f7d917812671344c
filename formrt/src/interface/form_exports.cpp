/*
 * The calls through which the host displays, closes, updates, reattaches and validates forms. Each
 * one sets up a HostFrame before it touches a form. Display finds the form item, builds a form
 * around it and hands over ownership to the modal or modeless path. Validation starts from the
 * active form, updating and reattaching from the root form, and closing tries the active form
 * before the root.
 */
#include "loomrun/loomrun.h"

#include "loomrun/error_boxes.h"
#include "loomrun/forms/Form.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/interface/first_display.h"

#include "host_frame.h"

#include <memory>
#include <string>

namespace {

BOOL display(JNIEnv* host_table, jobject object, const char* class_name, int form_number, bool modal) {
    const HostFrame frame(host_table);
    // A null class name is looked up as an empty one.
    std::string name = class_name == nullptr ? std::string() : class_name;
    const ItemHandle form_item = find_form_for_display(name, form_number);
    // Passes name rather than class_name, because the lookup has replaced its dots with slashes.
    auto form = std::make_unique<CLOOMRUN_Form>(host_table, form_item, object, name.c_str(), form_number);
    return modal ? CLOOMRUN_Form::DisplayModal(std::move(form)) : CLOOMRUN_Form::DisplayModeless(std::move(form));
}

// The active form when there is one; else the caller's mistake is reported.
CLOOMRUN_Form* required(CLOOMRUN_Form* form, int line) {
    // Reporting does not end the call: null is still returned, so each caller has to test for it.
    if (form == nullptr) assertion_failed_text("No form active", "RuntimeInterface", line);
    return form;
}

// Closes the active form; its owner becomes active again when the window went and closing
// made no other form active.
BOOL close_active(CLOOMRUN_Form* active, bool accept) {
    // Owner and window are read before Close, so that active need not be dereferenced afterwards;
    // from then on it is only compared as an address.
    CLOOMRUN_Form* owner = active->owner_form();
    const HWND window = active->window();
    const bool result = active->Close(accept);
    const CLOOMRUN_Form* now_active = loomrun_active_form();
    // While the window still exists the active form is left alone, and so is a different form that
    // became active during Close.
    if (!IsWindow(window) && (now_active == nullptr || now_active == active)) loomrun_set_active_form(owner);
    return result;
}

}  // namespace

BOOL loomrun_display_form(JNIEnv* host_table, jobject object, const char* class_name, int form_number) {
    return display(host_table, object, class_name, form_number, true);
}

BOOL loomrun_independed_display_form(JNIEnv* host_table, jobject object, const char* class_name, int form_number) {
    return display(host_table, object, class_name, form_number, false);
}

BOOL loomrun_close_form(JNIEnv* host_table, jobject object, BYTE accept) {
    const HostFrame frame(host_table);
    CLOOMRUN_Form* active = loomrun_active_form();
    // Two JNI references to one object may differ in value, so they are compared through the host
    // and not with ==.
    if (active != nullptr && host_table->IsSameObject(active->host_object(), object))
        return close_active(active, accept != 0);
    // The object is not that of the active form, so the root form is asked to close by object.
    // Only when that fails too is the call reported and FALSE returned.
    CLOOMRUN_Form* root = loomrun_root_form();
    if (root != nullptr && root->CloseByObject(object, accept != 0)) return TRUE;
    assertion_failed_text("Nothing to close.", "RuntimeInterface", __LINE__);
    return FALSE;
}

int loomrun_update_widget(JNIEnv* host_table, jobject object, BYTE force) {
    const HostFrame frame(host_table);
    CLOOMRUN_Form* root = required(loomrun_root_form(), __LINE__);
    // With no root form the result is 0, the same as for an update that did not succeed.
    return root != nullptr && root->UpdateForObject(object, force != 0) ? 1 : 0;
}

void loomrun_reattach(JNIEnv* host_table, jobject object) {
    const HostFrame frame(host_table);
    if (CLOOMRUN_Form* root = required(loomrun_root_form(), __LINE__)) root->SetHostObject(object);
}

BOOL loomrun_validate_widget(JNIEnv* host_table, jobject object, BYTE all, BYTE quiet) {
    const HostFrame frame(host_table);
    CLOOMRUN_Form* active = required(loomrun_active_form(), __LINE__);
    // Any nonzero byte counts as true for both flags, and without an active form the answer is
    // FALSE.
    return active != nullptr && active->ValidateFor(object, all != 0, quiet != 0);
}
