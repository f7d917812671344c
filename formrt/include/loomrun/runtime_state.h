#pragma once

#include <windows.h>

// The runtime's process-wide state. Everything runs on the host's user-interface thread, so
// nothing here is locked.

// The module that holds the runtime's code: libloomrun.so, or the program that links the
// runtime core. Its resources and window classes are the runtime's.
HINSTANCE loomrun_module();

// The window of the active form, which owns the file dialogs; null without an active form.
HWND loomrun_active_form_window();

// The icons form windows take when they are created: the default icons when the large one is
// set, else the application icon when its module and id are both set, else the runtime's own.
void loomrun_set_application_icon(HINSTANCE module, int id);
void loomrun_set_default_icons(HICON large, HICON small);
HICON loomrun_form_icon(bool large);

// The system's hourglass and arrow, loaded once; the first display loads them at the latest.
HCURSOR loomrun_wait_cursor();
HCURSOR loomrun_arrow_cursor();
