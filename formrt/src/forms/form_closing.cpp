/*
 * Closes a form together with its child forms, and validates widgets for that or on request. An
 * accepted close validates the form first, then asks the open children, and destroys the window
 * only when none of them refused; a cancelled close skips validation. Close requests and
 * validation can also be aimed at a host object, which is matched by identity.
 */
#include "loomrun/forms/Form.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"
#include "host_attributes.h"

#include <vector>

namespace {

// Closing may change the child list, so the children are asked from a copy of it.
std::vector<CLOOMRUN_Form*> child_forms_of(const CLOOMRUN_Form& form) {
    std::vector<CLOOMRUN_Form*> children;
    for (int index = 0; index < form.child_form_count(); ++index) children.push_back(form.child_form(index));
    return children;
}

bool is_object(JNIEnv* host_table, jobject reference, jobject object) {
    return reference != nullptr && host_table->IsSameObject(reference, object);
}

}  // namespace

bool CLOOMRUN_Form::Close(bool accept) {
    result_ = accept;
    if (host_object() != nullptr) write_host_boolean(host_table(), host_object(), "data_was_accepted", accept);
    if (accept && !ValidateForClose()) {
        result_ = false;
        return false;
    }
    bool result = true;
    for (CLOOMRUN_Form* child : child_forms_of(*this)) {
        // The call stands left of the &&, so each open child is still asked after an earlier one
        // has refused.
        if (!child->closed_) result = child->Close(accept) && result;
    }
    if (result) {
        // The destroy events run while the window and the widgets still exist.
        OnDestroy();
        DestroyFormWindow();
    }
    return result;
}

// The widget that has the focus validates itself on losing it.
bool CLOOMRUN_Form::ValidateForClose() {
    SetFocus(nullptr);
    // A widget already marked invalid refuses the close before any further checks.
    if (invalid_widget_ != nullptr) return false;
    for (const auto& child : children_) {
        if (!child->Validate()) return false;
    }
    return Validate();
}

void CLOOMRUN_Form::DestroyFormWindow() {
    if (window() == nullptr) return;
    if (kind_ == FormKind::mdi_child) {
        // An MDI child has to go through its client window, whose procedure also tells the frame
        // about it.
        SendMessageW(loomrun_mdi_client_window(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window()), 0);
    } else {
        DestroyWindow(window());
    }
}

int CLOOMRUN_Form::OnDestroy() {
    const int result = RunEvent(VL_LIFE_EVENTS, VL_ON_DESTROY);
    for (const auto& child : children_) child->OnDestroy();
    return result;
}

bool CLOOMRUN_Form::CloseByObject(jobject object, bool accept) {
    if (is_object(host_table(), host_object(), object)) {
        // A match returns true even if the form refuses to close, and its children are not
        // searched.
        Close(accept);
        return true;
    }
    bool found = false;
    for (CLOOMRUN_Form* child : child_forms_of(*this)) found = child->CloseByObject(object, accept) || found;
    return found;
}

bool CLOOMRUN_Form::ValidateFor(jobject object, bool all, bool quiet) {
    const bool messages = loomrun_validation_messages();
    loomrun_set_validation_messages(!quiet);
    bool found = false;
    bool result = true;
    if (is_object(host_table(), host_object(), object)) {
        found = true;
        result = Validate();
        // Stops at the first failure; without all, the form's own check suffices.
        for (int index = 0; result && all && index < child_count(); ++index) result = child(index)->Validate();
    } else {
        for (int index = 0; result && index < child_count(); ++index) {
            if (!is_object(host_table(), child(index)->GetBoundReference(), object)) continue;
            found = true;
            result = child(index)->Validate();
        }
    }
    loomrun_set_validation_messages(messages);
    if (!found) form_assertion(host_table(), "No widgets found to validate.");
    return result;
}
