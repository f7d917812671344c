#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The dialog-box calls on the runtime's new-folder dialog (its resource 120), modeless and
// modal, and a box of wide text, one line each. The modal dialog takes the script's next
// input steps, the box its next answer.
std::vector<std::string> dialog_answers(HWND owner);

// What the window calls answer about a form and a widget on it, one line each: relatives,
// state, class, frames, the widget's user data, the children under two points, and the active
// window while a popup of the form comes and goes.
std::vector<std::string> window_answers(HWND form, HWND widget);
