#include "file_dialog_description.h"

#include "loomrun/forms/form_tree.h"

OPENFILENAMEW file_dialog_description(const char16_t* filter, const char16_t* title,
                                      const char16_t* default_extension, char16_t* buffer, DWORD capacity,
                                      DWORD flags) {
    OPENFILENAMEW description{};
    description.lStructSize = sizeof description;
    description.hwndOwner = loomrun_active_form_window();
    description.lpstrFilter = filter;
    description.nFilterIndex = 1;
    description.lpstrFile = buffer;
    description.nMaxFile = capacity;
    description.lpstrTitle = title;
    description.Flags = flags;
    description.lpstrDefExt = default_extension;
    return description;
}
