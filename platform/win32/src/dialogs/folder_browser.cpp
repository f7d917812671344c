/*
 * Runs the Win32 folder browser, with a text field showing the selected item, and answers the
 * choice as an item list. The selection starts from the caller's root or the current folder. It
 * changes through select, whether the caller's callback asks by a BFFM_ message or take_answer
 * brings a path, and each such change is shown and then told to the callback. Closing with OK
 * turns the last selection into the result. The callback may send messages back while it is being
 * called, so state is updated before it runs.
 */
#include <shlobj.h>
#include <text/utf.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "../exported_call.h"
#include "common_dialog.h"
#include "file_names.h"
#include "item_lists.h"
#include "win32/dialog_template_writer.h"

namespace win32 {
namespace {

constexpr WORD selection_id = 0x3741;
constexpr WORD title_id = 0x3742;
constexpr WORD status_id = 0x3743;

ShellItem folder_item(const std::u16string& path) {
    const std::u16string folder = absolute_folder(path);
    const std::string name = std::filesystem::path(text::utf16_to_utf8(folder)).filename().string();
    // The root has no file name and goes by its path: "/" is named "/", while "/home/docs" is
    // named "docs".
    return {folder, name.empty() ? folder : text::utf8_to_utf16(name)};
}

// The item a person picks where the tree shows no folder: it has no path in the file system.
const ShellItem computer{std::nullopt, u"Computer"};

// One folder browser while it runs; its window's DWLP_USER points here.
class FolderBrowser {
public:
    // pidlRoot gives the starting selection; where no item can be read from it, the current folder
    // does. record_ must be declared after title_ and selection_, since it is built from both.
    explicit FolderBrowser(BROWSEINFOW& description)
        : description_(description),
          title_(description.lpszTitle ? description.lpszTitle : u""),
          selection_(read_item_list(description.pidlRoot).value_or(folder_item(u"."))),
          record_("folder dialog", text::utf16_to_utf8(title_), {{"folder", shown(selection_)}}, description.ulFlags) {}

    PIDLIST_ABSOLUTE run() {
        const HWND dialog = open_common_dialog(dialog_template().get(), description_.hwndOwner,
                                               object_procedure<FolderBrowser>, reinterpret_cast<LPARAM>(this));
        if (!dialog) {
            record_.answer(IDCANCEL, {});
            return nullptr;
        }
        const INT_PTR result = run_common_dialog(dialog, record_.what(), "choose_folder",
                                                 [&](const auto& arguments) { take_answer(dialog, arguments); });
        record_.answer(result, shown(selection_));
        if (result != IDOK) return nullptr;
        if (description_.pszDisplayName) {
            const std::u16string& name = selection_.name;
            // The caller's buffer is taken to hold MAX_PATH characters, which is 260 with the NUL,
            // so a longer name is cut to 259.
            const std::size_t length = std::min<std::size_t>(name.size(), MAX_PATH - 1);
            std::copy_n(name.c_str(), length, description_.pszDisplayName);
            description_.pszDisplayName[length] = u'\0';
        }
        // The list now belongs to the caller, who frees it with CoTaskMemFree.
        return make_item_list(selection_);
    }

    INT_PTR handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
        switch (message) {
            case WM_INITDIALOG: start(dialog); return TRUE;
            case WM_COMMAND:
                if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) EndDialog(dialog, LOWORD(wparam));
                return TRUE;
            case BFFM_SETSELECTIONW:
            case BFFM_SETSELECTIONA:
                // A request that yields no item leaves the selection alone, and the callback is
                // not told.
                if (const auto item = requested_item(message, wparam, lparam)) select(dialog, *item);
                return TRUE;
            case BFFM_SETSTATUSTEXTW:
                SetDlgItemTextW(dialog, status_id, reinterpret_cast<LPCWSTR>(lparam));
                return TRUE;
            case BFFM_SETSTATUSTEXTA:
                SetDlgItemTextW(dialog, status_id, text::utf8_to_utf16(reinterpret_cast<LPCSTR>(lparam)).c_str());
                return TRUE;
            case BFFM_ENABLEOK: EnableWindow(GetDlgItem(dialog, IDOK), lparam != 0); return TRUE;
            case BFFM_SETOKTEXT: SetDlgItemTextW(dialog, IDOK, reinterpret_cast<LPCWSTR>(lparam)); return TRUE;
            default: return FALSE;
        }
    }

private:
    static std::string shown(const ShellItem& item) { return text::utf16_to_utf8(item.path ? *item.path : item.name); }

    DialogTemplateWriter dialog_template() const {
        DialogTemplateWriter writer(u"Browse for Folder", common_dialog_style, 0, 0, 212, 188);
        writer.font(8, u"MS Sans Serif");
        // SS_NOPREFIX shows an & in a title or folder name as it is instead of underlining the
        // next letter.
        writer.control(static_atom, title_, title_id, item_style | SS_NOPREFIX, 7, 7, 198, 18);
        // Without this flag there is no status control, and the status messages change nothing.
        if (description_.ulFlags & BIF_STATUSTEXT) {
            writer.control(static_atom, u"", status_id, item_style | SS_NOPREFIX, 7, 27, 198, 10);
        }
        writer.control(static_atom, u"", selection_id, item_style | SS_NOPREFIX | SS_SUNKEN, 7, 40, 198, 120);
        writer.control(button_atom, u"OK", IDOK, item_style | BS_DEFPUSHBUTTON | WS_TABSTOP, 101, 167, 50, 14);
        writer.control(button_atom, u"Cancel", IDCANCEL, item_style | WS_TABSTOP, 155, 167, 50, 14);
        return writer;
    }

    int call_back(HWND dialog, UINT message, LPARAM lparam) const {
        return description_.lpfn ? description_.lpfn(dialog, message, lparam, description_.lParam) : 0;
    }

    // The callback learns that the browser is ready, then which item it starts on, unless it
    // chose another meanwhile.
    void start(HWND dialog) {
        show(dialog);
        // A callback that sends a selection while it handles BFFM_INITIALIZED runs select at once,
        // which already tells it the new item; the count keeps it from being told twice. Comparing
        // counts instead of items also covers a callback that picks the starting folder again.
        const unsigned changes = changes_;
        call_back(dialog, BFFM_INITIALIZED, 0);
        if (changes == changes_) tell_selection(dialog);
    }

    void show(HWND dialog) const {
        SetDlgItemTextW(dialog, selection_id, text::utf8_to_utf16(shown(selection_)).c_str());
    }

    void tell_selection(HWND dialog) const {
        const PIDLIST_ABSOLUTE list = make_item_list(selection_);
        call_back(dialog, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(list));
        // The list lives only as long as the call, so a callback must copy what it wants to keep.
        CoTaskMemFree(list);
    }

    void select(HWND dialog, const ShellItem& item) {
        // Item and count are set before the callback runs, because it may select another item from
        // inside; that inner choice then stays.
        selection_ = item;
        ++changes_;
        show(dialog);
        tell_selection(dialog);
    }

    static std::optional<ShellItem> requested_item(UINT message, WPARAM by_path, LPARAM lparam) {
        // A zero wParam means that lParam is an item list; otherwise it is a path, which the A
        // message gives as UTF-8.
        if (!by_path) return read_item_list(reinterpret_cast<PCIDLIST_ABSOLUTE>(lparam));
        if (!lparam) return std::nullopt;
        const std::u16string path = message == BFFM_SETSELECTIONW
                                        ? std::u16string(reinterpret_cast<LPCWSTR>(lparam))
                                        : text::utf8_to_utf16(reinterpret_cast<LPCSTR>(lparam));
        // The tree shows folders only, so it cannot select anything else.
        if (path.empty() || !folder_exists(path)) return std::nullopt;
        return folder_item(path);
    }

    // A person selects the folder in the tree, then presses OK.
    void take_answer(HWND dialog, const std::vector<StepArgument>& arguments) {
        if (arguments.empty()) {
            EndDialog(dialog, IDCANCEL);
            return;
        }
        const std::u16string path = text::utf8_to_utf16(arguments.front().text);
        // A single empty path is let through because it stands for the computer item; any other
        // path must be an existing folder.
        if (arguments.size() > 1 || (!path.empty() && !folder_exists(path))) {
            refuse_answer(dialog, "win32: " + record_.what() + " shows no folder " + arguments.back().text);
            return;
        }
        select(dialog, path.empty() ? computer : folder_item(path));
        // The callback that select runs may have closed the dialog already.
        if (IsWindow(dialog)) press_ok(dialog);
    }

    BROWSEINFOW& description_;
    std::u16string title_;
    ShellItem selection_;
    DialogRecord record_;
    unsigned changes_ = 0;
};

}  // namespace
}  // namespace win32

extern "C" PIDLIST_ABSOLUTE SHBrowseForFolderW(LPBROWSEINFOW description) {
    // The return type is spelled out because nullptr and the item list would otherwise be deduced
    // as two different types.
    return win32::exported_call("SHBrowseForFolderW", PIDLIST_ABSOLUTE{}, [&]() -> PIDLIST_ABSOLUTE {
        if (!description) return nullptr;
        win32::FolderBrowser browser(*description);
        return browser.run();
    });
}
