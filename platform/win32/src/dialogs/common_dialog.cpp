/*
 * Holds what the common dialogs share: their entry in the record of boxes, opening them modal to
 * an owner, and the loop that runs them. A dialog is opened first, then run until it has ended,
 * and its window is destroyed at the end of the run. While it runs, pending messages go before
 * input steps, and the answer step is taken only when neither is left. The dialog's state links
 * these parts, carrying the disabled owner and the result.
 */
#include "common_dialog.h"

#include <text/utf.h>

#include <filesystem>

#include "../window/dialog_state.h"
#include "../window/message_queue.h"
#include "../window/user_record.h"
#include "../window/window.h"
#include "win32/user.h"

namespace win32 {

DialogRecord::DialogRecord(std::string kind, std::string title,
                           const std::vector<std::pair<std::string, std::string>>& fields, unsigned flags)
    : what_(kind + " \"" + title + "\""), flags_(flags) {
    std::string text = kind;
    for (const auto& [name, value] : fields) {
        text += "\n" + name + ": " + value;
        fields_ += (fields_.empty() ? "" : "; ") + name + ": " + value;
    }
    // The title may be moved only now, since what_ was built from it in the initialiser list.
    box_ = record_box({std::move(title), std::move(text), flags, 0});
}

void DialogRecord::answer(INT_PTR result, const std::string& chosen) {
    set_box_answer(box_, static_cast<int>(result));
    if (!in_test()) {
        // A result other than IDOK is echoed as CANCEL, including the 0 of a failed script.
        echo(what_ + " " + hex_flags(flags_) + ": " + fields_ + " -> " + (result == IDOK ? chosen : "CANCEL"));
    }
}

HWND open_common_dialog(LPCDLGTEMPLATEW dialog_template, HWND owner, DLGPROC procedure, LPARAM param) {
    const HWND owner_root = root_of(owner);
    // An owner that was already disabled is left out, so closing this dialog does not enable a
    // window that something else disabled.
    const bool disable = owner_root && IsWindowEnabled(owner_root);
    if (disable) EnableWindow(owner_root, FALSE);
    const HWND dialog = CreateDialogIndirectParamW(nullptr, dialog_template, owner, procedure, param);
    // A dialog that ended while it started has given nothing back yet.
    DialogState* state = dialog ? find_dialog(dialog) : nullptr;
    if (state && !state->ended) {
        if (disable) state->disabled_owner = owner_root;
    } else if (disable) {
        // No running dialog is left to take over the owner, so it is enabled here; this also
        // covers a failed creation.
        EnableWindow(owner_root, TRUE);
    }
    return dialog;
}

INT_PTR run_common_dialog(HWND dialog, const std::string& what, std::string_view answer_step, const AnswerTaker& take) {
    const Waiting waiting(what);
    for (;;) {
        // Looked up in each round, because handling a message or an answer may end or remove the
        // dialog.
        if (const DialogState* state = find_dialog(dialog); !state || state->ended) break;
        MSG message;
        if (peek_message(message, {})) {
            if (message.message == WM_QUIT) {
                // The quit request belongs to the loop outside.
                post_quit(static_cast<int>(message.wParam));
                EndDialog(dialog, IDCANCEL);
            } else if (!IsDialogMessageW(dialog, &message)) {
                TranslateMessage(&message);
                dispatch_message(message);
            }
            continue;
        }
        // What the user did may have queued messages, so these are handled before an answer is
        // taken.
        if (let_user_act_if_input()) continue;
        const auto arguments = take_answer(answer_step);
        if (!arguments) {
            EndDialog(dialog, 0);
            break;
        }
        take(*arguments);
    }
    const DialogState* state = find_dialog(dialog);
    // Copied before DestroyWindow, as the state belongs to the window.
    const INT_PTR result = state && state->ended ? state->result : 0;
    DestroyWindow(dialog);
    return result;
}

void press_ok(HWND dialog) {
    // Sent rather than posted, so the dialog has handled the press when this returns.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

void refuse_answer(HWND dialog, const std::string& message) {
    fail(message);
    EndDialog(dialog, 0);
}

bool file_exists(const std::u16string& path) {
    std::error_code error;
    // With the error code, a failing lookup gives false instead of an exception. A folder at the
    // path counts as existing too.
    return std::filesystem::exists(std::filesystem::path(text::utf16_to_utf8(path)), error);
}

bool folder_exists(const std::u16string& path) {
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(text::utf16_to_utf8(path)), error);
}

}  // namespace win32
