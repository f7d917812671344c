#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../window/step_source.h"

namespace win32 {

// A common dialog in the record of boxes: its title as the caption, its kind and its fields
// (one "name: value" line each) as the text, its flags.
class DialogRecord {
public:
    DialogRecord(std::string kind, std::string title, const std::vector<std::pair<std::string, std::string>>& fields,
                 unsigned flags);

    // What waits for the user while the dialog is open: `open-file dialog "Open"`.
    const std::string& what() const { return what_; }
    // IDOK with what was chosen, or IDCANCEL; outside tests the dialog is echoed like a box.
    void answer(INT_PTR result, const std::string& chosen);

private:
    std::string what_;
    std::string fields_;
    unsigned flags_;
    std::size_t box_;
};

// Template items by class atom, and the style every item has.
constexpr WORD button_atom = 0x80;
constexpr WORD edit_atom = 0x81;
constexpr WORD static_atom = 0x82;
constexpr WORD list_box_atom = 0x83;
constexpr WORD combo_box_atom = 0x85;
constexpr DWORD item_style = WS_CHILD | WS_VISIBLE;
constexpr DWORD common_dialog_style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_3DLOOK;

// The procedure of a dialog whose object comes with WM_INITDIALOG and stays in DWLP_USER.
template <typename Dialog>
INT_PTR CALLBACK object_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lparam);
    auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    return self ? self->handle(dialog, message, wparam, lparam) : FALSE;
}

// Creates a dialog from the template that stays modal to its owner: the owner's top-level
// window is disabled until the dialog ends.
HWND open_common_dialog(LPCDLGTEMPLATEW dialog_template, HWND owner, DLGPROC procedure, LPARAM param);

using AnswerTaker = std::function<void(const std::vector<StepArgument>& arguments)>;

// Runs the dialog until it ends, then destroys it. Input steps act in it; the step named
// answer_step goes to take, which ends the dialog or refuses the answer and waits for the next.
// Answers the dialog's result; 0 when the script failed.
INT_PTR run_common_dialog(HWND dialog, const std::string& what, std::string_view answer_step, const AnswerTaker& take);

// Presses the dialog's OK button, as a person does after choosing.
void press_ok(HWND dialog);
// An answer that does not fit the dialog: the run ends, or in tests the dialog gives up.
void refuse_answer(HWND dialog, const std::string& message);

bool file_exists(const std::u16string& path);
bool folder_exists(const std::u16string& path);

}  // namespace win32
