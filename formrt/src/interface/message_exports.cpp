/*
 * Sends or posts window messages to the active form on behalf of a host object, and drains pending
 * paint messages. Both message calls open a local frame, then ask target_window for the window,
 * and return zero when there is none.
 */
#include "loomrun/loomrun.h"

#include "loomrun/error_boxes.h"
#include "loomrun/forms/Form.h"
#include "loomrun/forms/form_tree.h"

#include "host_frame.h"

namespace {

// The active form's window when the active form shows the object, else null; without an
// active form the caller's mistake is reported with the text.
HWND target_window(JNIEnv* host_table, jobject object, const char* no_target, int line) {
    CLOOMRUN_Form* form = loomrun_active_form();
    if (form == nullptr) {
        assertion_failed_text(no_target, "RuntimeInterface", line);
        return nullptr;
    }
    // Two JNI references to one object can have different values, so comparing them with == would
    // not do.
    return host_table->IsSameObject(form->host_object(), object) ? form->window() : nullptr;
}

}  // namespace

LRESULT loomrun_send_message(JNIEnv* host_table, jobject object, UINT message, WPARAM wparam, LPARAM lparam) {
    // The frame must exist before the lookup, so that local references made during it are released
    // on return.
    const HostFrame frame(host_table);
    const HWND window = target_window(host_table, object, "No target to send message.", __LINE__);
    // SendMessageW gives the window's own answer, while PostMessageW below only says whether the
    // message was queued.
    return window == nullptr ? 0 : SendMessageW(window, message, wparam, lparam);
}

BOOL loomrun_post_message(JNIEnv* host_table, jobject object, UINT message, WPARAM wparam, LPARAM lparam) {
    const HostFrame frame(host_table);
    const HWND window = target_window(host_table, object, "No target to post message.", __LINE__);
    return window == nullptr ? FALSE : PostMessageW(window, message, wparam, lparam);
}

// Only WM_PAINT is taken, so input and other messages stay queued in order. The loop ends once no
// window has painting left to do.
int loomrun_peek_messages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&message);
    return 0;
}
