#pragma once

// Tests using it link win32.

#include "win32/user.h"

#include <windows.h>

// Runs the scripted user's queued steps and all they cause in a loop of the kind forms run, where
// every message goes through IsDialogMessageW of the dialog first; returns when both are done.
inline void run_dialog_loop(HWND dialog) {
    MSG message;
    while (win32::user::steps_left() > 0 || PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        if (!GetMessageW(&message, nullptr, 0, 0)) break;
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}
