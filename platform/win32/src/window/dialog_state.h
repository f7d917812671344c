#pragma once

#include <windows.h>

namespace win32 {

// What the dialog manager keeps of a dialog window besides its window bytes.
struct DialogState {
    bool ended = false;
    INT_PTR result = 0;
    HWND saved_focus = nullptr;
    HWND disabled_owner = nullptr;
    WORD default_id = 0;
};

DialogState* find_dialog(HWND dialog);
DialogState& add_dialog(HWND dialog);

// The controls Tab visits, in order: visible, enabled WS_TABSTOP windows, entering
// WS_EX_CONTROLPARENT children.
HWND next_tab_item(HWND dialog, HWND control, bool previous);
// Gives the control the focus and, when it asks for it, selects all its text.
void focus_control(HWND control);

}  // namespace win32
