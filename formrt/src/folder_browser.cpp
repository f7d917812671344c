/*
 * Shows the system's folder browser with a New Folder button added and returns the chosen path in
 * UTF-8, or null. The browser reports to browse_callback, which sets the initial folder, adds the
 * button and notes each selection. When the button makes a folder, its procedure stores the path,
 * sets a flag and ends the browser, and browse_folder_name opens it again on that folder. The
 * functions share this state through dialog_buffers().
 */
#include "loomrun/loomrun.h"

#include "loomrun/runtime_state.h"
#include "loomrun/string_conversions.h"

#include "dialog_buffers.h"
#include "host_strings.h"
#include "new_folder_dialog.h"

#include <shlobj.h>

namespace {

constexpr int new_folder_button_id = 152;

LRESULT CALLBACK new_folder_button_procedure(HWND button, UINT message, WPARAM wparam, LPARAM lparam) {
    DialogBuffers& buffers = dialog_buffers();
    const LRESULT result = CallWindowProcW(buffers.previous_button_procedure, button, message, wparam, lparam);
    // A nonzero wparam means the button is being pressed down; the message for its release carries
    // 0 and is only passed on.
    if (message == BM_SETSTATE && wparam != 0) {
        const HWND browser = GetParent(button);
        if (const char16_t* made = ask_new_folder(browser)) {
            // The flag makes the loop in browse_folder_name run again instead of taking this IDOK
            // as the user's choice.
            buffers.new_folder_made = true;
            fill_dialog_buffer(buffers.folder, made);
            EndDialog(browser, IDOK);
        }
    }
    return result;
}

// The button takes Cancel's size, top and font, and stands at the left with Cancel's margin.
void add_new_folder_button(HWND browser) {
    const HWND cancel = GetDlgItem(browser, IDCANCEL);
    RECT cancel_rect{};
    RECT browser_rect{};
    GetWindowRect(cancel, &cancel_rect);
    GetWindowRect(browser, &browser_rect);
    POINT cancel_top{cancel_rect.left, cancel_rect.top};
    ScreenToClient(browser, &cancel_top);
    // The left position is Cancel's distance from the browser's right edge: with edges at 485 and
    // 500 the button starts at 15.
    const HWND button = CreateWindowExW(
        0, u"Button", u"&New Folder", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, browser_rect.right - cancel_rect.right,
        cancel_top.y, cancel_rect.right - cancel_rect.left, cancel_rect.bottom - cancel_rect.top, browser,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(new_folder_button_id)), loomrun_module(), nullptr);
    SendMessageW(button, WM_SETFONT, static_cast<WPARAM>(SendMessageW(cancel, WM_GETFONT, 0, 0)), FALSE);
    // The button's procedure forwards every message to the one saved here.
    dialog_buffers().previous_button_procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(new_folder_button_procedure)));
}

int CALLBACK browse_callback(HWND browser, UINT message, LPARAM lparam, LPARAM data) {
    if (message == BFFM_INITIALIZED) {
        // TRUE says that data is a path rather than an item list.
        SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, data);
        SendMessageW(browser, BFFM_SETSTATUSTEXTW, 0, data);
        add_new_folder_button(browser);
    } else if (message == BFFM_SELCHANGED) {
        const char16_t* selected = note_selected_folder(reinterpret_cast<PCIDLIST_ABSOLUTE>(lparam));
        SendMessageW(browser, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(selected));
    }
    return 0;
}

}  // namespace

char* browse_folder_name(int, HWND owner, const char* title, const char* initial_folder, UINT flags) {
    const WideText wide_initial(utf8_to_wide(initial_folder));
    const WideText wide_title(utf8_to_wide(title));
    DialogBuffers& buffers = dialog_buffers();
    DialogBuffer& folder_buffer = buffers.folder;
    fill_dialog_buffer(folder_buffer, wide_initial.get());
    DialogBuffer display_name{};
    BROWSEINFOW description{};
    description.hwndOwner = owner;
    description.pszDisplayName = display_name.data();
    description.lpszTitle = wide_title.get();
    description.ulFlags = flags | BIF_STATUSTEXT;
    description.lpfn = browse_callback;
    // The callback gets the buffer itself, not a copy, so a path the button's procedure writes
    // there becomes the initial folder of the next round.
    description.lParam = reinterpret_cast<LPARAM>(folder_buffer.data());
    PIDLIST_ABSOLUTE item = nullptr;
    do {
        // This frees the item of the previous round; in the first round it is null, which
        // CoTaskMemFree accepts.
        CoTaskMemFree(item);
        // The flag must be cleared for each round, or one new folder would keep the loop going
        // forever.
        buffers.new_folder_made = false;
        item = SHBrowseForFolderW(&description);
    } while (buffers.new_folder_made);
    // After a cancel the buffer still holds the initial folder, so it is emptied to make the
    // result null. An item without a file system path ends the same way.
    if (item == nullptr || !SHGetPathFromIDListW(item, folder_buffer.data())) folder_buffer[0] = 0;
    CoTaskMemFree(item);
    return folder_buffer[0] == 0 ? nullptr : wide_to_utf8(folder_buffer.data());
}
