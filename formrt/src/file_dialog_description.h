#pragma once

#include <windows.h>

#include <commdlg.h>

// A file dialog owned by the active form, its first filter chosen, writing the chosen names into
// the buffer; the caller adds what else the request needs.
OPENFILENAMEW file_dialog_description(const char16_t* filter, const char16_t* title,
                                      const char16_t* default_extension, char16_t* buffer, DWORD capacity,
                                      DWORD flags);
