// A dialog of two controls of its own, driven by the scripted user: what is typed into the
// edit is shown in a message box when OK is pressed.
#include <windows.h>

#include <text/utf.h>

#include <cstdio>
#include <string>

#include <win32/dialog_template_writer.h>

namespace {

constexpr int edit_id = 101;
// Sent by edit_procedure() after each accepted character. The dialog prints it, as "command 101
// 0x300", and otherwise ignores it.
constexpr WORD edit_changed = 0x0300;

struct EditState {
    std::u16string text;
    // The only selection there is: the whole text or nothing.
    bool all_selected = false;
};

// Valid from WM_CREATE to WM_NCDESTROY only, since it dereferences the window property without a
// check.
EditState& edit_state(HWND window) { return *static_cast<EditState*>(GetPropW(window, u"state")); }

// A small edit control that can only append characters or replace its whole text. Its state hangs
// on the window as a property, so that several windows of the class would not share it.
LRESULT CALLBACK edit_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE: SetPropW(window, u"state", new EditState); return 0;
        // The last message a window receives, so no later one can ask for the deleted state.
        case WM_NCDESTROY: delete &edit_state(window); RemovePropW(window, u"state"); return 0;
        // Asks the dialog manager for typed characters, and for EM_SETSEL with 0 and -1 when the
        // keyboard moves the focus here; the next case recognizes that pair as "select all".
        case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL;
        case EM_SETSEL: edit_state(window).all_selected = wparam == 0 && lparam == -1; return 0;
        case WM_CHAR: {
            EditState& state = edit_state(window);
            // Control characters such as Backspace, Tab and Enter are dropped.
            if (wparam < u' ') return 0;
            // With "abc" selected, typing x and then y leaves "xy": the first key clears the text
            // and the selection, the second appends.
            if (state.all_selected) state.text.clear();
            state.all_selected = false;
            state.text += static_cast<char16_t>(wparam);
            // Sent after the text has changed, so a parent that reads it while handling the
            // message gets the new text.
            SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), edit_changed),
                         reinterpret_cast<LPARAM>(window));
            return 0;
        }
        case WM_GETTEXT: {
            const std::u16string& text = edit_state(window).text;
            // wparam is the buffer size including the terminator: 256 allows 255 characters. With
            // 0 nothing is written, and the result is 0.
            const auto length = std::min<std::size_t>(text.size(), wparam ? wparam - 1 : 0);
            if (wparam) {
                text.copy(reinterpret_cast<LPWSTR>(lparam), length);
                reinterpret_cast<LPWSTR>(lparam)[length] = u'\0';
            }
            return static_cast<LRESULT>(length);
        }
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(edit_state(window).text.size());
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

LRESULT CALLBACK button_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_GETDLGCODE: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        // With the capture set, the release arrives here even when the mouse has left the button.
        case WM_LBUTTONDOWN: SetCapture(window); return 0;
        case WM_LBUTTONUP: {
            // A release without a press on this button is no click.
            if (GetCapture() != window) return 0;
            ReleaseCapture();
            RECT client;
            GetClientRect(window, &client);
            // Coordinates are signed: under capture the mouse can be left of or above the window,
            // which gives negative values.
            const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
            // Releasing outside cancels the click. The right and bottom edges are exclusive.
            if (point.x >= 0 && point.y >= 0 && point.x < client.right && point.y < client.bottom) {
                SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                             reinterpret_cast<LPARAM>(window));
            }
            return 0;
        }
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

void register_class(const char16_t* name, WNDPROC procedure) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = procedure;
    window_class.lpszClassName = name;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&window_class);
}

// Arrives in edit_procedure() as WM_GETTEXT with a size of 256, so longer text is cut to 255
// characters.
std::u16string edit_text(HWND dialog) {
    char16_t text[256];
    GetDlgItemTextW(dialog, edit_id, text, 256);
    return text;
}

// Outlives the dialog, because main() prints it after the edit and its state are gone.
std::u16string typed;

INT_PTR CALLBACK dialog_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    std::printf("command %d 0x%x\n", LOWORD(wparam), HIWORD(wparam));
    std::fflush(stdout);
    switch (LOWORD(wparam)) {
        case IDOK: {
            typed = edit_text(dialog);
            const std::u16string shown = u"You typed: " + typed;
            // Cancel in the message box leaves the dialog open, and typing can go on.
            if (MessageBoxW(dialog, shown.c_str(), u"Demo", MB_OKCANCEL | MB_ICONINFORMATION) == IDOK) {
                EndDialog(dialog, 1);
            }
            return TRUE;
        }
        case IDCANCEL:
            // Cancelling keeps the text too; only the result, 0 in place of 1, tells the two ways
            // out apart.
            typed = edit_text(dialog);
            EndDialog(dialog, 0);
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

int main() {
    // Both classes have to exist before the dialog is created, because its template names them.
    register_class(u"DemoEdit", edit_procedure);
    register_class(u"DemoButton", button_procedure);
    win32::DialogTemplateWriter demo(u"Demo", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
                                     160, 60);
    demo.font(8, u"MS Shell Dlg")
        .control(u"DemoEdit", u"", edit_id, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 8, 8, 144, 14)
        .control(u"DemoButton", u"&OK", IDOK, WS_VISIBLE | WS_TABSTOP, 48, 36, 50, 14)
        .control(u"DemoButton", u"Cancel", IDCANCEL, WS_VISIBLE | WS_TABSTOP, 104, 36, 50, 14);
    const INT_PTR result = DialogBoxIndirectParamW(nullptr, demo.get(), nullptr, dialog_procedure, 0);
    // Typing "Ann" and confirming both windows prints "result 1 text=Ann".
    std::printf("result %d text=%s\n", static_cast<int>(result), text::utf16_to_utf8(typed).c_str());
    return 0;
}
