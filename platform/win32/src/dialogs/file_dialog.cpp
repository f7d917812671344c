/*
 * Runs the Win32 open and save dialogs and writes the choice back into the caller's OPENFILENAMEW.
 * A call checks the structure's size, then builds a FileDialog and runs it: the window comes
 * first, then the hook's child dialog if one is asked for, then the wait for an answer. Names
 * typed in the field and names given to take_answer meet in accept, which resolves, announces and
 * confirms them before hand_back fills the caller's buffers and ends the dialog. The folder, the
 * default extension and the caller's structure are the state shared along that path.
 */
#include <commdlg.h>
#include <text/utf.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../exported_call.h"
#include "common_dialog.h"
#include "dialog_error.h"
#include "file_names.h"
#include "win32/dialog_template_writer.h"

namespace win32 {
namespace {

namespace fs = std::filesystem;

// Null and empty text both count as not given, so an empty title still gets the fallback.
std::u16string text_or(LPCWSTR text, std::u16string_view fallback) {
    return text && *text ? std::u16string(text) : std::u16string(fallback);
}

// Copies the text with its NUL when it fits; answers the length with NUL either way.
LRESULT answer_text(const std::u16string& text, WPARAM capacity, LPARAM buffer) {
    // Lengths are in characters and include the NUL: "abc" needs 4, so a capacity of 3 copies
    // nothing and still answers 4. A null buffer can therefore be used to ask for the length
    // first.
    const auto needed = static_cast<LRESULT>(text.size() + 1);
    if (buffer && static_cast<LRESULT>(capacity) >= needed) {
        std::copy_n(text.c_str(), needed, reinterpret_cast<LPWSTR>(buffer));
    }
    return needed;
}

// One open or save dialog while it runs; its window's DWLP_USER points here.
class FileDialog {
public:
    // Members are built in the order of their declaration, and record_ comes after the filters,
    // title, extension and folder because record_fields reads them. The description is held by
    // reference: it must outlive the dialog, and the results are written into it.
    FileDialog(OPENFILENAMEW& description, bool saving)
        : description_(description),
          saving_(saving),
          filters_(read_filters(description.lpstrFilter)),
          title_(text_or(description.lpstrTitle, saving ? u"Save As" : u"Open")),
          default_extension_(text_or(description.lpstrDefExt, u"")),
          folder_(start_folder()),
          record_(saving ? "save-file dialog" : "open-file dialog", text::utf16_to_utf8(title_), record_fields(),
                  description.Flags) {}

    // The error code is cleared first, so a plain cancel leaves 0 while a window that could not be
    // made leaves CDERR_DIALOGFAILURE. A buffer that was too small also ends as IDCANCEL, and
    // too_small_ tells the two apart.
    BOOL run() {
        set_dialog_error(0);
        const HWND dialog = open_common_dialog(dialog_template().get(), description_.hwndOwner,
                                               object_procedure<FileDialog>, reinterpret_cast<LPARAM>(this));
        if (!dialog) {
            set_dialog_error(CDERR_DIALOGFAILURE);
            record_.answer(IDCANCEL, {});
            return FALSE;
        }
        // The hook's dialog has to wait until the file dialog exists: it is its child and finds
        // this object through the parent's DWLP_USER.
        if (hooked()) open_hook(dialog);
        const INT_PTR result = run_common_dialog(dialog, record_.what(), "choose_file",
                                                 [&](const auto& arguments) { take_answer(dialog, arguments); });
        record_.answer(result, text::utf16_to_utf8(chosen_));
        if (too_small_) set_dialog_error(FNERR_BUFFERTOOSMALL);
        return result == IDOK;
    }

    // What a dialog procedure returns only says whether it handled the message; the value a sender
    // gets back has to be stored in DWLP_MSGRESULT. It counts only when the procedure returns
    // nonzero, which a length with its NUL does.
    INT_PTR handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
        const LRESULT result = answer(dialog, message, wparam, lparam);
        // Hooks read the answers to their CDM_ messages from SendMessageW.
        if (message >= CDM_FIRST && message <= CDM_LAST) SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
        return result;
    }

private:
    LRESULT answer(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
        switch (message) {
            // FALSE keeps the focus that fill gave to the file-name field; TRUE would let the
            // system move it to its default control.
            case WM_INITDIALOG: fill(dialog); return FALSE;
            case WM_COMMAND:
                if (LOWORD(wparam) == IDOK) {
                    // With multiple selection the text "a" "b" in quotes gives two names; without
                    // it the whole text is one name.
                    accept(dialog, names_in_spec(edit_text(dialog), several()));
                } else if (LOWORD(wparam) == IDCANCEL) {
                    EndDialog(dialog, IDCANCEL);
                } else if (LOWORD(wparam) == cmb1 && HIWORD(wparam) == CBN_SELCHANGE) {
                    // The list is filled again before the hook hears of the change, so a hook that
                    // looks at it finds the new contents.
                    show_folder(dialog);
                    notify(dialog, CDN_TYPECHANGE);
                }
                return TRUE;
            case CDM_GETSPEC: return answer_text(edit_text(dialog), wparam, lparam);
            case CDM_GETFOLDERPATH: return answer_text(folder_, wparam, lparam);
            case CDM_GETFILEPATH: {
                const auto selection = select_files(folder_, names_in_spec(edit_text(dialog), false));
                return answer_text(selection ? selection->path(0) : folder_, wparam, lparam);
            }
            case CDM_SETCONTROLTEXT:
                SetDlgItemTextW(dialog, static_cast<int>(wparam), reinterpret_cast<LPCWSTR>(lparam));
                return TRUE;
            case CDM_HIDECONTROL: ShowWindow(GetDlgItem(dialog, static_cast<int>(wparam)), SW_HIDE); return TRUE;
            // The new extension applies from the next accept on; null or empty text turns it off.
            case CDM_SETDEFEXT: default_extension_ = text_or(reinterpret_cast<LPCWSTR>(lparam), u""); return TRUE;
            default: return FALSE;
        }
    }

    bool several() const { return description_.Flags & OFN_ALLOWMULTISELECT; }
    // Both flags and a procedure are needed: a hook given without OFN_EXPLORER is not called.
    bool hooked() const {
        return (description_.Flags & (OFN_ENABLEHOOK | OFN_EXPLORER)) == (OFN_ENABLEHOOK | OFN_EXPLORER) &&
               description_.lpfnHook;
    }

    // An initial directory wins over the folder of the name in lpstrFile. Without one,
    // "/data/a.sql" starts in "/data", and a relative or empty name starts in the current folder.
    // This runs while the object is still being built, so it may use description_ but not the
    // members after folder_.
    std::u16string start_folder() const {
        if (description_.lpstrInitialDir && *description_.lpstrInitialDir) {
            return absolute_folder(description_.lpstrInitialDir);
        }
        const fs::path given(text::utf16_to_utf8(text_or(description_.lpstrFile, u"")));
        return absolute_folder(given.is_absolute() ? text::utf8_to_utf16(given.parent_path().string()) : u".");
    }

    // Only the last part reaches the field: "/data/a.sql" gives "a.sql". A null or empty buffer
    // gives an empty name.
    std::u16string initial_name() const {
        if (!description_.lpstrFile || !*description_.lpstrFile) return {};
        return text::utf8_to_utf16(fs::path(text::utf16_to_utf8(description_.lpstrFile)).filename().string());
    }

    // Empty values are left out, except that the folder is always there. Filters are joined in the
    // caller's order, so two pairs read SQL|*.sql|All|*.*.
    std::vector<std::pair<std::string, std::string>> record_fields() const {
        std::vector<std::pair<std::string, std::string>> fields{{"folder", text::utf16_to_utf8(folder_)}};
        if (const std::u16string name = initial_name(); !name.empty()) {
            fields.emplace_back("name", text::utf16_to_utf8(name));
        }
        std::u16string filter;
        for (const FileFilter& entry : filters_) {
            filter += (filter.empty() ? u"" : u"|") + entry.description + u"|" + entry.pattern;
        }
        if (!filter.empty()) fields.emplace_back("filter", text::utf16_to_utf8(filter));
        if (!default_extension_.empty()) fields.emplace_back("extension", text::utf16_to_utf8(default_extension_));
        return fields;
    }

    // Hooks name these controls by id in CDM_SETCONTROLTEXT and CDM_HIDECONTROL, so changing an id
    // breaks them as well as the code here. Each label comes right before its field because its &
    // key moves the focus on to the next control that takes it.
    DialogTemplateWriter dialog_template() const {
        DialogTemplateWriter writer(title_, common_dialog_style, 0, 0, 280, 164);
        writer.font(8, u"MS Sans Serif");
        writer.control(static_atom, u"Look &in:", stc4, item_style, 7, 8, 40, 8);
        writer.control(combo_box_atom, u"", cmb2, item_style | CBS_DROPDOWNLIST | WS_TABSTOP, 50, 6, 223, 100);
        writer.control(list_box_atom, u"", lst1, item_style | WS_BORDER | WS_VSCROLL | LBS_SORT | WS_TABSTOP, 7, 24,
                       266, 78);
        writer.control(static_atom, u"File &name:", stc3, item_style, 7, 110, 50, 8);
        writer.control(edit_atom, u"", edt1, item_style | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 60, 108, 150, 12);
        writer.control(static_atom, saving_ ? u"Save as &type:" : u"Files of &type:", stc2, item_style, 7, 128, 50, 8);
        writer.control(combo_box_atom, u"", cmb1, item_style | CBS_DROPDOWNLIST | WS_TABSTOP, 60, 126, 150, 100);
        writer.control(button_atom, saving_ ? u"&Save" : u"&Open", IDOK, item_style | BS_DEFPUSHBUTTON | WS_TABSTOP,
                       220, 107, 53, 14);
        writer.control(button_atom, u"Cancel", IDCANCEL, item_style | WS_TABSTOP, 220, 125, 53, 14);
        if (description_.Flags & OFN_SHOWHELP) {
            writer.control(button_atom, u"&Help", pshHelp, item_style | WS_TABSTOP, 220, 143, 53, 14);
        }
        return writer;
    }

    // The filters go in before show_folder runs, since it reads the selected one from the combo
    // box.
    void fill(HWND dialog) {
        for (const FileFilter& filter : filters_) {
            SendDlgItemMessageW(dialog, cmb1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter.description.c_str()));
        }
        // nFilterIndex counts from 1, and 0 means none was given. With two filters, 2 selects
        // position 1, while 3 gives position 2, which is out of range and falls back to the first.
        const DWORD index = description_.nFilterIndex ? description_.nFilterIndex - 1 : 0;
        SendDlgItemMessageW(dialog, cmb1, CB_SETCURSEL, index < filters_.size() ? index : 0, 0);
        show_folder(dialog);
        SetDlgItemTextW(dialog, edt1, initial_name().c_str());
        // Unlike SetFocus, this message also selects the text of the field, so typing replaces the
        // proposed name.
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, edt1)), TRUE);
    }

    // The position in the combo box serves as index into filters_, so the box must keep the order
    // in which fill added them. Without a selection CB_GETCURSEL answers a negative value and the
    // result is null: show_folder then lists everything and hand_back leaves nFilterIndex as it
    // was.
    const FileFilter* current_filter(HWND dialog) const {
        const LRESULT index = SendDlgItemMessageW(dialog, cmb1, CB_GETCURSEL, 0, 0);
        return index >= 0 && static_cast<std::size_t>(index) < filters_.size() ? &filters_[index] : nullptr;
    }

    void show_folder(HWND dialog) const {
        SendDlgItemMessageW(dialog, cmb2, CB_RESETCONTENT, 0, 0);
        SendDlgItemMessageW(dialog, cmb2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(folder_.c_str()));
        SendDlgItemMessageW(dialog, cmb2, CB_SETCURSEL, 0, 0);
        SendDlgItemMessageW(dialog, lst1, LB_RESETCONTENT, 0, 0);
        const FileFilter* filter = current_filter(dialog);
        // With an error code a folder that cannot be opened gives an empty list instead of an
        // exception.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(fs::path(text::utf16_to_utf8(folder_)), error)) {
            const std::u16string name = text::utf8_to_utf16(entry.path().filename().string());
            // Folders stay in the list whatever the filter says.
            if (filter && !entry.is_directory(error) && !matches_filter(name, *filter)) continue;
            SendDlgItemMessageW(dialog, lst1, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        }
    }

    // The extra character is room for the NUL that GetDlgItemTextW writes. Its answer does not
    // count the NUL, so resizing to it leaves just the text that was copied.
    std::u16string edit_text(HWND dialog) const {
        std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(GetDlgItem(dialog, edt1))) + 1, u'\0');
        text.resize(GetDlgItemTextW(dialog, edt1, text.data(), static_cast<int>(text.size())));
        return text;
    }

    // The hook's own dialog lies inside the file dialog, as explorer-style hooks expect.
    void open_hook(HWND dialog) {
        const DLGPROC hook = hook_procedure;
        const auto param = reinterpret_cast<LPARAM>(&description_);
        // Without a template the hook still needs a window to receive messages and notices, so it
        // gets an empty child of no size. Either way its WM_INITDIALOG brings the caller's
        // description in lParam.
        if ((description_.Flags & OFN_ENABLETEMPLATE) && description_.lpTemplateName) {
            hook_ = CreateDialogParamW(description_.hInstance, description_.lpTemplateName, dialog, hook, param);
        } else {
            const DialogTemplateWriter empty(u"", WS_CHILD | WS_VISIBLE | DS_CONTROL | DS_3DLOOK, 0, 0, 0, 0);
            hook_ = CreateDialogIndirectParamW(nullptr, empty.get(), dialog, hook, param);
        }
        // This has to follow the creation, because notify sends to hook_, which is set only when
        // the create call has returned.
        notify(dialog, CDN_INITDONE);
    }

    // A hook answers UINT_PTR, a dialog procedure INT_PTR: the hook's dialog runs this procedure,
    // which calls the hook through its own type.
    static INT_PTR CALLBACK hook_procedure(HWND hook, UINT message, WPARAM wparam, LPARAM lparam) {
        const auto* owner = reinterpret_cast<const FileDialog*>(GetWindowLongPtrW(GetParent(hook), DWLP_USER));
        if (!owner) return FALSE;
        return static_cast<INT_PTR>(owner->description_.lpfnHook(hook, message, wparam, lparam));
    }

    // Answers the hook's reply, or 0 when there is no hook window, which accept takes as no
    // objection. The notice may live on the stack because SendMessageW returns only after the hook
    // has handled it.
    LRESULT notify(HWND dialog, UINT code) {
        if (!IsWindow(hook_)) return 0;
        OFNOTIFYW notice{{dialog, 0, code}, &description_, nullptr};
        return SendMessageW(hook_, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    }

    // Takes the same way as typed names: the field is set, then accept runs. No names at all means
    // cancel. The names go to accept directly instead of being read back from the field, so a
    // quote inside a name cannot split it.
    void take_answer(HWND dialog, const std::vector<StepArgument>& arguments) {
        if (arguments.empty()) {
            EndDialog(dialog, IDCANCEL);
            return;
        }
        if (arguments.size() > 1 && !several()) {
            refuse_answer(dialog,
                          "win32: " + record_.what() + " takes one name, not " + std::to_string(arguments.size()));
            return;
        }
        std::vector<std::u16string> names;
        for (const StepArgument& argument : arguments) names.push_back(text::utf8_to_utf16(argument.text));
        SetDlgItemTextW(dialog, edt1, file_spec(names).c_str());
        accept(dialog, names);
    }

    // What the user gave in the file-name field: checked, confirmed, then handed back.
    void accept(HWND dialog, const std::vector<std::u16string>& given) {
        // A pattern such as "*.mtf", which save dialogs often start with, names no file.
        const auto pattern = [](const std::u16string& name) { return name.find_first_of(u"*?") != name.npos; };
        // Returning here leaves the dialog open with its text unchanged.
        if (given.empty() || std::ranges::any_of(given, pattern)) return;
        std::vector<std::u16string> names;
        // Extensions are added before anything is checked, so confirmed asks about the file that
        // will be handed back: "report" with the extension "sql" is tested as "report.sql".
        for (const std::u16string& name : given) names.push_back(with_default_extension(name, default_extension_));
        const auto selection = select_files(folder_, names);
        if (!selection) {
            refuse_answer(dialog, "win32: the names chosen in " + record_.what() + " lie in different folders");
            return;
        }
        // The dialog moves only to a folder that exists. Otherwise the list stays where it is and
        // the selection carries its own folder on to confirmed, which refuses it if the flags ask
        // for an existing path.
        if (selection->folder != folder_ && folder_exists(selection->folder)) {
            folder_ = selection->folder;
            show_folder(dialog);
        }
        SetDlgItemTextW(dialog, edt1, file_spec(selection->names).c_str());
        notify(dialog, CDN_SELCHANGE);
        // One refused name is enough to keep the dialog open, and the names after it are not asked
        // about.
        for (std::size_t index = 0; index < selection->names.size(); ++index) {
            if (!confirmed(dialog, selection->path(index))) return;
        }
        // The hook has the last word, after all questions are settled: a nonzero reply keeps the
        // dialog open. The selection is already fixed, so text the hook sets now does not change
        // what is handed back.
        if (notify(dialog, CDN_FILEOK)) return;
        hand_back(dialog, *selection);
    }

    // Refusals and questions come as boxes of the dialog; a box the script failed ends it.
    bool confirmed(HWND dialog, const std::u16string& path) {
        const DWORD flags = description_.Flags;
        std::u16string question;
        UINT type = MB_OK | MB_ICONWARNING;
        // The folder is tested before the file, because a file in a missing folder is missing too
        // and the message would name the lesser cause.
        if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) &&
            !folder_exists(text::utf8_to_utf16(fs::path(text::utf16_to_utf8(path)).parent_path().string()))) {
            question = path + u"\nPath does not exist.\nCheck the path and try again.";
        } else if ((flags & OFN_FILEMUSTEXIST) && !file_exists(path)) {
            question = path + u"\nFile not found.\nCheck the file name and try again.";
        } else if (saving_ && (flags & OFN_OVERWRITEPROMPT) && file_exists(path)) {
            question = path + u" already exists.\nDo you want to replace it?";
            type = MB_YESNO | MB_ICONWARNING;
        } else {
            return true;
        }
        const int answer = MessageBoxW(dialog, question.c_str(), title_.c_str(), type);
        if (!answer) EndDialog(dialog, 0);
        // Boxes with only an OK button never answer IDYES, so they always refuse; only Yes to the
        // replace question lets an existing file through.
        return answer == IDYES;
    }

    // One name comes back as its path; several as the folder and the names, each ended by NUL,
    // and one more NUL.
    void hand_back(HWND dialog, const FileSelection& selection) {
        // A single name comes back as a plain path even where several were allowed.
        const bool one = selection.names.size() == 1;
        std::u16string result;
        WORD name_offset = 0;
        WORD extension_offset = 0;
        if (one) {
            const std::u16string& name = selection.names.front();
            result = selection.path(0) + u'\0';
            // For "/data/a.sql" the result has 12 characters with its NUL and the name has 5, so
            // the name starts at 12 - 1 - 5 = 6. The point is at 1 in the name, which puts the
            // extension at 6 + 1 + 1 = 8. Without a point the extension offset stays 0.
            name_offset = static_cast<WORD>(result.size() - 1 - name.size());
            if (const std::size_t point = name.rfind(u'.'); point != std::u16string::npos) {
                extension_offset = static_cast<WORD>(name_offset + point + 1);
            }
        } else {
            result = selection.folder + u'\0';
            // The first name starts right after the folder's NUL: 6 for "/data".
            name_offset = static_cast<WORD>(result.size());
            for (const std::u16string& name : selection.names) result += name + u'\0';
            result += u'\0';
        }
        LPWSTR buffer = description_.lpstrFile;
        // The size is checked before any result field is written, so a short buffer leaves the
        // offsets and the filter index as they were. The NULs count: "/data" with "a" and "b"
        // needs 6 + 2 + 2 + 1 = 11.
        if (!buffer || description_.nMaxFile < result.size()) {
            // The first character tells how many the answer needs.
            if (buffer && description_.nMaxFile) buffer[0] = static_cast<WCHAR>(result.size());
            too_small_ = true;
            EndDialog(dialog, IDCANCEL);
            return;
        }
        std::ranges::copy(result, buffer);
        description_.nFileOffset = name_offset;
        description_.nFileExtension = extension_offset;
        if (const FileFilter* filter = current_filter(dialog)) {
            // Back to counting from 1, as the caller does: the second filter gives 2.
            description_.nFilterIndex = static_cast<DWORD>(filter - filters_.data() + 1);
        }
        const std::u16string& first = selection.names.front();
        // A title that does not fit with its NUL is left out without failing the dialog: "a.sql"
        // needs an nMaxFileTitle of at least 6.
        if (one && description_.lpstrFileTitle && description_.nMaxFileTitle > first.size()) {
            std::copy_n(first.c_str(), first.size() + 1, description_.lpstrFileTitle);
        }
        // This text is for the record; the caller's answer is already in its own buffer.
        chosen_ = one ? selection.path(0) : selection.folder + u" " + file_spec(selection.names);
        EndDialog(dialog, IDOK);
    }

    OPENFILENAMEW& description_;
    bool saving_;
    std::vector<FileFilter> filters_;
    std::u16string title_;
    std::u16string default_extension_;
    std::u16string folder_;
    DialogRecord record_;
    HWND hook_ = nullptr;
    std::u16string chosen_;
    bool too_small_ = false;
};

BOOL file_dialog(LPOPENFILENAMEW description, bool saving) {
    // The shorter size belongs to the older layout without the last fields, so code here must not
    // touch pvReserved, dwReserved or FlagsEx. The size is checked before any other field is read.
    if (!description || (description->lStructSize != sizeof(OPENFILENAMEW) &&
                         description->lStructSize != OPENFILENAME_SIZE_VERSION_400W)) {
        set_dialog_error(CDERR_STRUCTSIZE);
        return FALSE;
    }
    FileDialog dialog(*description, saving);
    return dialog.run();
}

}  // namespace
}  // namespace win32

extern "C" BOOL GetOpenFileNameW(LPOPENFILENAMEW description) {
    return win32::exported_call("GetOpenFileNameW", FALSE, [&] { return win32::file_dialog(description, false); });
}

extern "C" BOOL GetSaveFileNameW(LPOPENFILENAMEW description) {
    return win32::exported_call("GetSaveFileNameW", FALSE, [&] { return win32::file_dialog(description, true); });
}
