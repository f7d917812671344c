#include "file_dialog_description.h"

#include "loomrun/forms/form_tree.h"

#include "dialog_buffers.h"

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

}  // namespace

FileDialogDescription::FileDialogDescription(const FileDialogRequest& request)
    : filter_(dialog_filter(request.filter)),
      title_(utf8_to_wide(request.title)),
      default_extension_(utf8_to_wide(request.default_extension)),
      initial_folder_(utf8_to_wide(request.initial_folder)) {
    DialogBuffers& buffers = dialog_buffers();
    const WideText initial_name(utf8_to_wide(request.initial_name));
    fill_dialog_buffer(buffers.file_name, initial_name.get());
    fill_dialog_buffer(buffers.file_title, nullptr);
    description_.lStructSize = sizeof description_;
    description_.hwndOwner = loomrun_active_form_window();
    description_.lpstrFilter = filter_.get();
    description_.nFilterIndex = 1;
    description_.lpstrFile = buffers.file_name.data();
    description_.nMaxFile = dialog_buffer_capacity;
    description_.lpstrFileTitle = buffers.file_title.data();
    description_.nMaxFileTitle = dialog_buffer_capacity;
    description_.lpstrInitialDir = initial_folder_.get();
    description_.lpstrTitle = title_.get();
    description_.Flags = request.flags;
    description_.lpstrDefExt = default_extension_.get();
}
