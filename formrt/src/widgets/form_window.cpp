/*
 * Destroys a form's window by the call that fits the form's kind, and does nothing when the form
 * has no window.
 */
#include "form_window.h"

#include "loomrun/forms/Form.h"

void destroy_form_window(CLOOMRUN_AbstractWidget* widget) {
    CLOOMRUN_Form* form = widget->GetForm();
    if (form == nullptr || form->window() == nullptr) return;
    if (form->kind() == FormKind::mdi_child)
        SendMessageW(GetParent(form->window()), WM_MDIDESTROY, reinterpret_cast<WPARAM>(form->window()), 0);
    else
        DestroyWindow(form->window());
}
