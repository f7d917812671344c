#include "loomrun/forms/form_tree.h"

#include "loomrun/forms/VLAccelerators.h"

namespace {

CLOOMRUN_Form* root_form = nullptr;
CLOOMRUN_Form* active_form = nullptr;
CLOOMRUN_Form* mdi_frame_form = nullptr;
HWND mdi_client_window = nullptr;

}  // namespace

CLOOMRUN_Form* loomrun_root_form() { return root_form; }

void loomrun_set_root_form(CLOOMRUN_Form* form) { root_form = form; }

CLOOMRUN_Form* loomrun_active_form() { return active_form; }

void loomrun_set_active_form(CLOOMRUN_Form* form) { active_form = form; }

CLOOMRUN_Form* loomrun_mdi_frame_form() { return mdi_frame_form; }

HWND loomrun_mdi_client_window() { return mdi_client_window; }

void loomrun_set_mdi_frame(CLOOMRUN_Form* form, HWND client) {
    mdi_frame_form = form;
    mdi_client_window = client;
}

void loomrun_forget_form(CLOOMRUN_Form* form) {
    if (root_form == form) root_form = nullptr;
    if (active_form == form) active_form = nullptr;
    if (mdi_frame_form == form) loomrun_set_mdi_frame(nullptr, nullptr);
    if (loomrun_current_accelerator_form() == form) {
        loomrun_set_current_accelerators(loomrun_current_accelerators(), nullptr);
    }
}
