/*
 * Has no bound value or reference to offer, and validates itself when losing focus.
 */
#include "loomrun/widgets/IndependentControl.h"

#include "host_table.h"

HostValue CLOOMRUN_IndependentControl::GetBoundValue() { return zero_value(); }

jobject CLOOMRUN_IndependentControl::GetBoundReference() { return nullptr; }

bool CLOOMRUN_IndependentControl::OnLoseFocus(HWND) { return Validate(); }
