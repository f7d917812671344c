#pragma once

#include <windows.h>

class CLOOMRUN_AbstractWidget;

// A click on a check box or radio button: the value goes to the host; a valid one makes the
// form show it, an invalid one keeps the focus on the button. Other notifications do nothing.
LRESULT store_clicked_value(CLOOMRUN_AbstractWidget& widget, WPARAM wparam);
