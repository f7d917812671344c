#include "loomrun/widgets/EditableControl.h"

// Leaving for a cancel button needs no valid value: the cancel runs without it.
bool CLOOMRUN_EditableControl::OnLoseFocus(HWND focus_window) {
    const CLOOMRUN_AbstractWidget* next = widget_of_window(focus_window);
    if (next != nullptr && next->IsCancelButton()) return true;
    return Validate();
}
