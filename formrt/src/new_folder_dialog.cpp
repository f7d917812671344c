/*
 * Asks for a folder name and makes that folder inside the one selected in the browser.
 * note_selected_folder must have stored the selection before the dialog runs, because the dialog's
 * procedure builds the path from it. The shared dialog buffers carry both the selection and the
 * finished path, so the returned pointers hold only until the buffers are next filled.
 */
#include "new_folder_dialog.h"

#include "loomrun/runtime_state.h"

#include "dialog_buffers.h"

#include "text/utf.h"

#include <sys/stat.h>

#include <string>

namespace {

constexpr int new_folder_dialog_id = 120;
constexpr int name_field_id = 1000;

// A path that does not fit the buffer is refused like a folder that cannot be made: a cut
// path would name another folder.
bool make_new_folder(HWND dialog) {
    DialogBuffer name{};
    GetDlgItemTextW(dialog, name_field_id, name.data(), static_cast<int>(name.size()));
    DialogBuffers& buffers = dialog_buffers();
    const std::u16string path = std::u16string(buffers.selection.data()) + u"/" + name.data();
    // A path of exactly the capacity is refused too, since the terminating zero needs the last
    // place.
    if (path.size() >= dialog_buffer_capacity) return false;
    // mkdir also fails when the name already exists. The new path is stored only after success, so
    // a failed try leaves the buffer unchanged.
    if (mkdir(text::utf16_to_utf8(path).c_str(), 0777) != 0) return false;
    fill_dialog_buffer(buffers.new_folder_path, path.c_str());
    return true;
}

INT_PTR CALLBACK new_folder_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    switch (LOWORD(wparam)) {
    case IDOK:
        // A refused name only beeps and leaves the dialog open, so the user can correct it or
        // cancel.
        if (make_new_folder(dialog)) EndDialog(dialog, 1);
        else MessageBeep(MB_OK);
        return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

const char16_t* note_selected_folder(PCIDLIST_ABSOLUTE item) {
    DialogBuffer& selection = dialog_buffers().selection;
    // The buffer is emptied on failure, so that an earlier selection does not remain as the
    // current one.
    if (!SHGetPathFromIDListW(item, selection.data())) selection[0] = 0;
    return selection.data();
}

const char16_t* ask_new_folder(HWND browser) {
    const INT_PTR answer = DialogBoxParamW(loomrun_module(), MAKEINTRESOURCEW(new_folder_dialog_id), browser,
                                           new_folder_procedure, 0);
    // Only 1 means a folder was made; both 0 for cancel and the -1 of a dialog that could not be
    // shown give null.
    return answer == 1 ? dialog_buffers().new_folder_path.data() : nullptr;
}
