/*
 * Runs the system's open and save dialogs and returns the chosen path in UTF-8. The public
 * functions only fill a FileDialogRequest, leaving its defaults for what they do not take, and
 * run_file_dialog does the rest. Their first parameter is ignored.
 */
#include "loomrun/loomrun.h"

#include "loomrun/string_conversions.h"

#include "dialog_buffers.h"
#include "file_dialog_description.h"

#include <commdlg.h>

namespace {

char* run_file_dialog(const FileDialogRequest& request) {
    // The description must outlive the dialog call, since it owns the UTF-16 texts its structure
    // points to. Building it also resets the shared file-name buffer.
    FileDialogDescription description(request);
    const BOOL chosen = request.save ? GetSaveFileNameW(&description.get()) : GetOpenFileNameW(&description.get());
    // The dialog wrote the path into the shared buffer, which the next dialog overwrites, so it is
    // converted at once. Cancelling or a failure gives null.
    return chosen ? wide_to_utf8(dialog_buffers().file_name.data()) : nullptr;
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
