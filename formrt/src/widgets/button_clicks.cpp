/*
 * Runs a button click in a fixed order: store to the host, validate, and only then update the
 * form.
 */
#include "button_clicks.h"

#include "loomrun/forms/Form.h"

LRESULT store_clicked_value(CLOOMRUN_AbstractWidget& widget, WPARAM wparam) {
    if (HIWORD(wparam) != BN_CLICKED) return 0;
    widget.StoreToHost();
    if (!widget.Validate()) {
        SetFocus(widget.window());
        return 0;
    }
    if (CLOOMRUN_Form* form = widget.GetForm(); form != nullptr) form->UpdateFromHost(&widget);
    return 0;
}
