#pragma once

#include "loomrun/string_conversions.h"

#include <windows.h>

#include <commdlg.h>

// What a host asks of a file dialog. Texts are UTF-8; the filter is a list of 0-ended entries
// ended by an empty one, or one text whose bars separate the entries.
struct FileDialogRequest {
    bool save = false;
    const char* filter = nullptr;
    const char* title = nullptr;
    const char* initial_name = nullptr;
    const char* default_extension = nullptr;
    const char* initial_folder = nullptr;
    DWORD flags = 0;
};

// The dialog description of a request, with its texts in UTF-16 for as long as it lives: owned
// by the active form, the first filter chosen, the chosen names written into the runtime's
// file-name and file-title buffers, which it empties and starts with the initial name. The
// caller adds what else the dialog needs.
class FileDialogDescription {
public:
    explicit FileDialogDescription(const FileDialogRequest& request);
    FileDialogDescription(const FileDialogDescription&) = delete;
    FileDialogDescription& operator=(const FileDialogDescription&) = delete;

    OPENFILENAMEW& get() { return description_; }

private:
    WideText filter_;
    WideText title_;
    WideText default_extension_;
    WideText initial_folder_;
    OPENFILENAMEW description_{};
};
