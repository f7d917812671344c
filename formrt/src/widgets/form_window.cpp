#include "form_window.h"

#include "loomrun/forms/Form.h"

namespace {

constexpr int mdi_child_kind = 5;

}  // namespace

void destroy_form_window(CLOOMRUN_AbstractWidget* widget) {
    CLOOMRUN_Form* form = widget->GetForm();
    if (form == nullptr || form->window() == nullptr) return;
    if (form->kind() == mdi_child_kind)
        SendMessageW(GetParent(form->window()), WM_MDIDESTROY, reinterpret_cast<WPARAM>(form->window()), 0);
    else
        DestroyWindow(form->window());
}
