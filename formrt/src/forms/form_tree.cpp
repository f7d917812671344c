/*
 * Gives access to the shared anchors of the form tree in the runtime state: the root, the active
 * form, and the MDI frame with its client window. They are plain pointers without ownership.
 */
#include "loomrun/forms/form_tree.h"

#include "loomrun/forms/Form.h"
#include "loomrun/runtime_state.h"

namespace {

FormTreeAnchors& anchors() { return loomrun_state().form_tree; }

}  // namespace

CLOOMRUN_Form* loomrun_root_form() { return anchors().root; }

void loomrun_set_root_form(CLOOMRUN_Form* form) { anchors().root = form; }

CLOOMRUN_Form* loomrun_active_form() { return anchors().active; }

void loomrun_set_active_form(CLOOMRUN_Form* form) { anchors().active = form; }

HWND loomrun_active_form_window() {
    const CLOOMRUN_Form* form = loomrun_active_form();
    return form == nullptr ? nullptr : form->window();
}

CLOOMRUN_Form* loomrun_mdi_frame_form() { return anchors().mdi_frame; }

HWND loomrun_mdi_client_window() { return anchors().mdi_client; }

void loomrun_set_mdi_frame(CLOOMRUN_Form* form, HWND client) {
    anchors().mdi_frame = form;
    anchors().mdi_client = client;
}

// Clears whatever still points to this form, so none of the anchors dangles. The accelerator table
// itself stays; with its form null, RunModalLoop sends the commands to its own window.
void loomrun_forget_form(CLOOMRUN_Form* form) {
    RuntimeState& state = loomrun_state();
    FormTreeAnchors& tree = state.form_tree;
    if (tree.root == form) tree.root = nullptr;
    if (tree.active == form) tree.active = nullptr;
    if (tree.mdi_frame == form) {
        tree.mdi_frame = nullptr;
        tree.mdi_client = nullptr;
    }
    if (state.accelerators.form == form) state.accelerators.form = nullptr;
}
