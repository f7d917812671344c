#include "loomrun/loomrun.h"

#include "loomrun/string_conversions.h"

#include "dialog_buffers.h"
#include "file_dialog_description.h"
#include "host_strings.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Hosts write a filter as "Text files (*.txt)|*.txt|" as well: one text, ended by a single 0,
// whose bars separate the entries. It is read only to that 0, never as a list.
WideText dialog_filter(const char* filter) {
    if (filter == nullptr || std::strchr(filter, '|') == nullptr) return WideText(utf8_list_to_wide(filter));
    std::string entries(filter);
    std::replace(entries.begin(), entries.end(), '|', '\0');
    // The list ends at two zeros: the string's own ends the last entry when no bar does.
    if (entries.back() != '\0') entries.push_back('\0');
    return WideText(utf8_list_to_wide(entries.c_str()));
}

struct FileDialogRequest {
    bool save = false;
    const char* filter = nullptr;
    const char* title = nullptr;
    const char* initial_name = nullptr;
    const char* default_extension = nullptr;
    const char* initial_folder = nullptr;
    DWORD flags = 0;
};

char* run_file_dialog(const FileDialogRequest& request) {
    const WideText filter = dialog_filter(request.filter);
    const WideText title(utf8_to_wide(request.title));
    const WideText default_extension(utf8_to_wide(request.default_extension));
    const WideText initial_folder(utf8_to_wide(request.initial_folder));
    const WideText initial_name(utf8_to_wide(request.initial_name));
    DialogBuffer& file_name_buffer = dialog_buffers().file_name;
    DialogBuffer& file_title_buffer = dialog_buffers().file_title;
    fill_dialog_buffer(file_name_buffer, initial_name.get());
    fill_dialog_buffer(file_title_buffer, nullptr);

    OPENFILENAMEW description = file_dialog_description(filter.get(), title.get(), default_extension.get(),
                                                        file_name_buffer.data(), dialog_buffer_capacity, request.flags);
    description.lpstrFileTitle = file_title_buffer.data();
    description.nMaxFileTitle = dialog_buffer_capacity;
    description.lpstrInitialDir = initial_folder.get();
    const BOOL chosen = request.save ? GetSaveFileNameW(&description) : GetOpenFileNameW(&description);
    return chosen ? wide_to_utf8(file_name_buffer.data()) : nullptr;
}

}  // namespace

char* loomrun_get_open_fname(int, const char* filter, const char* title, const char* default_extension,
                             DWORD flags) {
    return run_file_dialog({.filter = filter, .title = title, .default_extension = default_extension, .flags = flags});
}

char* loomrun_get_open_fname_with_dir(int, const char* filter, const char* title, const char* default_extension,
                                      const char* initial_folder, DWORD flags) {
    return run_file_dialog({.filter = filter,
                            .title = title,
                            .default_extension = default_extension,
                            .initial_folder = initial_folder,
                            .flags = flags});
}

char* loomrun_get_save_fname(int, const char* filter, const char* title, const char* initial_name,
                             const char* default_extension, DWORD flags) {
    return run_file_dialog({.save = true,
                            .filter = filter,
                            .title = title,
                            .initial_name = initial_name,
                            .default_extension = default_extension,
                            .flags = flags});
}
