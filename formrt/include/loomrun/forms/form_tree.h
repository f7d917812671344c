#pragma once

#include <windows.h>

class CLOOMRUN_Form;

// The process-wide anchors of the form tree. Each is cleared when the form it names is deleted.
CLOOMRUN_Form* loomrun_root_form();
void loomrun_set_root_form(CLOOMRUN_Form* form);
CLOOMRUN_Form* loomrun_active_form();
void loomrun_set_active_form(CLOOMRUN_Form* form);
// The window of the active form, which owns the file dialogs; null without an active form.
HWND loomrun_active_form_window();
CLOOMRUN_Form* loomrun_mdi_frame_form();
HWND loomrun_mdi_client_window();
void loomrun_set_mdi_frame(CLOOMRUN_Form* form, HWND client);
// Clears every anchor that names the form.
void loomrun_forget_form(CLOOMRUN_Form* form);
