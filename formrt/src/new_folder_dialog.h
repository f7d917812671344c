#pragma once

#include <shlobj.h>

// Keeps the path of the folder the browser selected, where a new folder is made; answers it.
const char16_t* note_selected_folder(PCIDLIST_ABSOLUTE item);

// Dialog 120 over the browser: the user names a new folder in the selected one, which is made.
// Answers its path, or null when the user cancelled.
const char16_t* ask_new_folder(HWND browser);
