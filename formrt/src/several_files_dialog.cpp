#include "several_files_dialog.h"

#include "dialog_buffers.h"

#include <commdlg.h>

#include <vector>

namespace {

// What the dialog shows of a selection: its file-name text, one name or names each between
// quotes, and its folder.
struct ShownSelection {
    std::u16string spec;
    std::u16string folder;
};

// The length with its 0 that the dialog answers a CDM_ message with; 0 when it has none.
std::size_t shown_length(HWND dialog, UINT message) {
    const LRESULT length = SendMessageW(dialog, message, 0, 0);
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}

std::u16string shown_text(HWND dialog, UINT message) {
    std::u16string text(shown_length(dialog, message), u'\0');
    if (text.empty()) return text;
    SendMessageW(dialog, message, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.pop_back();
    return text;
}

// On each change of the selection: copies of what the dialog shows while together it needs more
// room than the file-name buffer has, none once it fits again.
UINT_PTR CALLBACK selection_hook(HWND hook, UINT message, WPARAM, LPARAM lparam) {
    if (message != WM_NOTIFY) return 0;
    const auto* notice = reinterpret_cast<const OFNOTIFYW*>(lparam);
    if (notice->hdr.code != CDN_SELCHANGE) return 0;
    auto& copies = *reinterpret_cast<std::optional<ShownSelection>*>(notice->lpOFN->lCustData);
    const HWND dialog = GetParent(hook);
    if (shown_length(dialog, CDM_GETSPEC) + shown_length(dialog, CDM_GETFOLDERPATH) > notice->lpOFN->nMaxFile) {
        copies = ShownSelection{shown_text(dialog, CDM_GETSPEC), shown_text(dialog, CDM_GETFOLDERPATH)};
    } else {
        copies.reset();
    }
    return 0;
}

// The names of a file-name text: each between quotes, or one name as it stands.
std::vector<std::u16string> names_in(const std::u16string& spec) {
    if (!spec.starts_with(u'"')) return {spec};
    std::vector<std::u16string> names;
    for (std::size_t open = spec.find(u'"'); open != std::u16string::npos;) {
        const std::size_t close = spec.find(u'"', open + 1);
        if (close == std::u16string::npos) break;
        names.push_back(spec.substr(open + 1, close - open - 1));
        open = spec.find(u'"', close + 1);
    }
    return names;
}

std::u16string listed(const ShownSelection& shown) {
    std::u16string files = shown.folder;
    for (const std::u16string& name : names_in(shown.spec)) {
        files += u'\0';
        files += name;
    }
    return files;
}

std::u16string buffered(const DialogBuffer& buffer) {
    std::size_t end = 0;
    while (end + 1 < buffer.size() && !(buffer[end] == 0 && buffer[end + 1] == 0)) ++end;
    return std::u16string(buffer.data(), end);
}

}  // namespace

std::optional<std::u16string> choose_several_files(FileDialogRequest request) {
    request.flags |= OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_ENABLEHOOK;
    std::optional<ShownSelection> copies;
    FileDialogDescription dialog(request);
    dialog.get().lpfnHook = selection_hook;
    dialog.get().lCustData = reinterpret_cast<LPARAM>(&copies);
    if (GetOpenFileNameW(&dialog.get())) return buffered(dialog_buffers().file_name);
    if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL && copies) return listed(*copies);
    return std::nullopt;
}
