#include "../exported_call.h"
#include "visibility.h"
#include "window.h"

// A window minimised and brought back as the user would from its system menu.
using win32::exported_call;

extern "C" BOOL CloseWindow(HWND window) {
    return exported_call("CloseWindow", FALSE, [&] {
        if (!win32::find_window(window) || window == win32::desktop_window()) return FALSE;
        win32::show_window(window, SW_MINIMIZE);
        return TRUE;
    });
}

// The window comes back at its size and place from before, and is activated.
extern "C" BOOL OpenIcon(HWND window) {
    return exported_call("OpenIcon", FALSE, [&] {
        if (!win32::find_window(window) || window == win32::desktop_window()) return FALSE;
        win32::show_window(window, SW_RESTORE);
        return TRUE;
    });
}
