/*
 * Refreshes forms from their host objects. An update started by one form runs from the root
 * through the whole tree, while an update for an object visits this form and the forms below it.
 */
#include "loomrun/forms/Form.h"

#include "loomrun/CTracer.h"
#include "loomrun/binding.h"
#include "loomrun/forms/VLMenu.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"

bool CLOOMRUN_Form::UpdateFromHost(CLOOMRUN_AbstractWidget* cause) {
    if (window() == nullptr) return false;
    WaitCursor wait;
    trace_line("=== Form Update started ===");
    // The widget that caused the update runs its event first, so the refresh shows what the
    // handler changed.
    if (cause != nullptr) cause->RunEvent(VL_LIFE_EVENTS, VL_ON_UPDATE);
    ReattachChildren();
    if (CLOOMRUN_Form* root = loomrun_root_form()) {
        root->RefreshTree(this, cause);
    } else {
        form_assertion(host_table(), "No root form to update");
    }
    trace_line("--- Form Update finished ---");
    return true;
}

void CLOOMRUN_Form::RefreshTree(CLOOMRUN_Form* origin, CLOOMRUN_AbstractWidget* cause) {
    // Only the originating form is told the cause. A form without automatic update skips itself,
    // but its children are still visited.
    if (auto_update()) RefreshChildren(this == origin ? cause : nullptr, false);
    for (CLOOMRUN_Form* child : child_forms_) child->RefreshTree(origin, cause);
}

void CLOOMRUN_Form::RefreshChildren(CLOOMRUN_AbstractWidget* cause, bool force) {
    if (window() == nullptr) return;
    UpdateTitle();
    CLOOMRUN_AbstractForm::RefreshChildren(cause, force);
    if (menu_ != nullptr && menu_->menu_bar() != nullptr) {
        menu_->Refresh();
        DrawMenuBar(window());
    }
}

bool CLOOMRUN_Form::UpdateForObject(jobject object, bool force) {
    bool refreshed = RefreshForObject(object, force, u"Failed to get the reference object for the form");
    // The call stands first, so each child is visited even after one has refreshed.
    for (CLOOMRUN_Form* child : child_forms_) refreshed = child->UpdateForObject(object, force) || refreshed;
    if (refreshed) DispatchPaints();
    return refreshed;
}
