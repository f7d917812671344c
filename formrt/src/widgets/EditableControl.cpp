#include "loomrun/widgets/EditableControl.h"

bool CLOOMRUN_EditableControl::OnLoseFocus(HWND) { return Validate(); }
