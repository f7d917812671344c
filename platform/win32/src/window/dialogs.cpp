/*
 * Creates dialogs from templates, runs the modal ones and supplies the default dialog behaviour.
 * create_dialog parses the template, creates a hidden window with its controls, sends
 * WM_INITDIALOG and then shows it if the template asks. For a modal dialog, run_modal pumps
 * messages until EndDialog marks the state as ended. DefDlgProcW offers messages to the dialog
 * procedure before default_dialog_procedure. These parts share a DialogState per window handle,
 * and handles are looked up again after calls that can run application code, since that code may
 * destroy the dialog.
 */
#include "dialogs.h"

#include <text/utf.h>

#include <cstring>
#include <map>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "activation.h"
#include "dialog_state.h"
#include "dialog_template.h"
#include "geometry.h"
#include "message_queue.h"
#include "user_record.h"
#include "visibility.h"
#include "window.h"
#include "window_class.h"
#include "window_defaults.h"
#include "window_lifetime.h"

namespace win32 {
namespace {

// With these base units one dialog unit is 8 / 4 = 2 pixels across and 16 / 8 = 2 pixels down,
// whatever font the template names.
constexpr int base_unit_x = 8;
constexpr int base_unit_y = 16;

// A std::map keeps its entries in place when others come and go, so a DialogState pointer stays
// valid until that dialog's own entry is erased.
std::map<HWND, DialogState>& dialogs() {
    static std::map<HWND, DialogState>& states = lasting_state<std::map<HWND, DialogState>>();
    return states;
}

void register_dialog_class() {
    // The static initialiser runs on the first call only, so the class is registered once, and a
    // failed attempt is not repeated.
    static const bool registered = [] {
        WindowClass dialog_class;
        dialog_class.name = u"#32770";
        dialog_class.atom = dialog_class_atom;
        dialog_class.style = CS_DBLCLKS | CS_SAVEBITS;
        dialog_class.procedure = DefDlgProcW;
        // These extra window bytes hold the dialog procedure and the message result that
        // DefDlgProcW uses.
        dialog_class.window_extra = DLGWINDOWEXTRA;
        return register_window_class(std::move(dialog_class)) != 0;
    }();
    (void)registered;
}

// Multiplies before dividing, so the integer division loses nothing early: 50 units give 50 * 8 /
// 4 = 100 pixels.
int horizontal_pixels(int units) { return units * base_unit_x / 4; }

int vertical_pixels(int units) { return units * base_unit_y / 8; }

// The template's size describes the client area, so the frame is added around it. A spec of 200 by
// 100 units asks for 400 by 200 client pixels, and the window is larger by its borders and
// caption. With DS_CENTER the template's position is ignored.
RECT dialog_window_rect(const DialogSpec& spec, DWORD ex_style, HWND owner) {
    RECT rect{0, 0, horizontal_pixels(spec.cx), vertical_pixels(spec.cy)};
    AdjustWindowRectEx(&rect, spec.style, FALSE, ex_style);
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    POINT at{horizontal_pixels(spec.x), vertical_pixels(spec.y)};
    if (spec.style & DS_CENTER) {
        at = {(screen_width - width) / 2, (screen_height - height) / 2};
    } else if (owner && !(spec.style & (WS_CHILD | DS_ABSALIGN))) {
        // A popup dialog is placed relative to its owner's client area.
        const POINT origin = client_origin(owner);
        at = {at.x + origin.x, at.y + origin.y};
    }
    return {at.x, at.y, at.x + width, at.y + height};
}

bool create_controls(HWND dialog, const DialogSpec& spec, HINSTANCE instance) {
    for (const DialogItemSpec& item : spec.items) {
        // Every control is forced to be a child of the dialog, and for a child the menu argument
        // carries its id. A title given as an ordinal is passed as empty text.
        const HWND control = create_window({item.ex_style | WS_EX_NOPARENTNOTIFY, item.window_class.pointer(),
                                            item.title.ordinal ? u"" : item.title.name.c_str(), item.style | WS_CHILD,
                                            horizontal_pixels(item.x), vertical_pixels(item.y),
                                            horizontal_pixels(item.cx), vertical_pixels(item.cy), dialog,
                                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), instance,
                                            const_cast<void*>(item.creation_data)});
        if (!control && !(spec.style & DS_NOFAILCREATE)) return false;
        // Creating a control can send messages to the dialog's procedure, which may destroy the
        // dialog, so this is checked after each one.
        if (!find_window(dialog)) return false;
    }
    return true;
}

// Enables the owner that a modal dialog disabled. The field is cleared afterwards, so a second
// call, as when run_modal follows EndDialog, does nothing. The owner may have been destroyed
// meanwhile and is looked up first.
void give_owner_back(HWND dialog) {
    DialogState* state = find_dialog(dialog);
    if (!state || !state->disabled_owner) return;
    if (find_window(state->disabled_owner)) EnableWindow(state->disabled_owner, TRUE);
    state->disabled_owner = nullptr;
}

HWND create_dialog(HINSTANCE instance, LPCDLGTEMPLATEW dialog_template, HWND owner, DLGPROC procedure, LPARAM param,
                   bool modal) {
    if (!dialog_template) return nullptr;
    register_dialog_class();
    const DialogSpec spec = read_dialog_template(dialog_template);
    DWORD ex_style = spec.ex_style;
    if (spec.style & DS_MODALFRAME) ex_style |= WS_EX_DLGMODALFRAME;
    // This window is used for placing the dialog and for modal disabling, while create_window
    // still receives the owner as passed.
    const HWND owner_root = spec.style & WS_CHILD ? owner : root_of(owner);
    const RECT rect = dialog_window_rect(spec, ex_style, owner_root);
    const LPCWSTR class_name = spec.window_class.empty() ? MAKEINTATOM(dialog_class_atom) : spec.window_class.pointer();
    // WS_VISIBLE is held back so that the dialog does not appear before its controls exist and
    // WM_INITDIALOG has run.
    const HWND dialog = create_window(
        {ex_style, class_name, spec.title.c_str(), spec.style & ~WS_VISIBLE, rect.left, rect.top,
         rect.right - rect.left, rect.bottom - rect.top, owner, nullptr, instance, reinterpret_cast<LPVOID>(param)},
        [&](Window& window) {
            // The procedure is in place before the first message, as WM_NCCREATE reaches it too.
            if (window.extra.size() >= DWLP_DLGPROC + sizeof(DLGPROC)) {
                std::memcpy(window.extra.data() + DWLP_DLGPROC, &procedure, sizeof procedure);
            }
            add_dialog(window.handle);
        });
    if (!dialog) return nullptr;
    // An owner that was already disabled is not recorded, so closing this dialog does not enable a
    // window that something else had disabled.
    if (modal && owner_root && !(spec.style & WS_CHILD) && IsWindowEnabled(owner_root)) {
        EnableWindow(owner_root, FALSE);
        find_dialog(dialog)->disabled_owner = owner_root;
    }
    if (!create_controls(dialog, spec, instance)) {
        // The owner is enabled before the dialog goes, so that it can take the activation.
        // Afterwards the state that remembers it may be gone.
        give_owner_back(dialog);
        destroy_window(dialog);
        return nullptr;
    }
    const HWND first = next_tab_item(dialog, nullptr, false);
    // A non-zero answer asks for the default focus; zero means that the procedure has set the
    // focus itself. The procedure may also have destroyed the dialog, hence the second lookup.
    if (send_message(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) && find_window(dialog)) {
        // WM_INITDIALOG may have changed the controls, so the first one is sought again.
        if (const HWND focus = next_tab_item(dialog, nullptr, false)) focus_control(focus);
    }
    if (find_window(dialog) && (spec.style & WS_VISIBLE)) show_window(dialog, SW_SHOWNORMAL);
    return find_window(dialog) ? dialog : nullptr;
}

std::string title_of(HWND dialog) {
    const Window* found = find_window(dialog);
    return found ? text::utf16_to_utf8(found->text) : std::string();
}

// Shows the dialog even when its template lacks WS_VISIBLE, since the caller is blocked until it
// ends. The dialog is destroyed here on every way out of the loop.
INT_PTR run_modal(HWND dialog) {
    if (!IsWindowVisible(dialog)) show_window(dialog, SW_SHOWNORMAL);
    const Waiting waiting("dialog \"" + title_of(dialog) + "\"");
    // Stays -1 when the dialog disappears or the loop stops before EndDialog has supplied a
    // result.
    INT_PTR result = -1;
    for (;;) {
        // Checked before waiting for a message, so an EndDialog call made during WM_INITDIALOG
        // ends the loop without needing any input. A missing state means that the dialog is no
        // longer registered.
        if (const DialogState* state = find_dialog(dialog); !state || state->ended) {
            if (state) result = state->result;
            break;
        }
        MSG message;
        if (!get_message(message, {})) {
            // The quit request belongs to the loop outside.
            if (message.message == WM_QUIT) post_quit(static_cast<int>(message.wParam));
            break;
        }
        // FALSE comes back for messages to windows outside the dialog. They still have to be
        // dispatched here, or the rest of the program would stop responding while the dialog is
        // open.
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            dispatch_message(message);
        }
    }
    // Covers the exits where EndDialog did not already do this, and comes before the destruction
    // so that the owner is enabled when the activation moves on.
    give_owner_back(dialog);
    destroy_window(dialog);
    return result;
}

// Returns null when the resource is not found. create_dialog then returns null too, which
// DialogBoxParamW reports as -1 and CreateDialogParamW as a null handle.
LPCDLGTEMPLATEW template_resource(HINSTANCE instance, LPCWSTR name) {
    const HRSRC resource = FindResourceW(instance, name, RT_DIALOG);
    return resource ? static_cast<LPCDLGTEMPLATEW>(LockResource(LoadResource(instance, resource))) : nullptr;
}

void save_focus(HWND dialog) {
    const HWND focus = focus_window();
    // Focus outside the dialog leaves the earlier saved control as it was.
    if (DialogState* state = find_dialog(dialog); state && is_descendant(dialog, focus)) state->saved_focus = focus;
}

void restore_focus(HWND dialog) {
    const DialogState* state = find_dialog(dialog);
    if (!state) return;
    const HWND saved = state->saved_focus;
    // The saved control may have been destroyed, moved elsewhere or disabled since. When it is
    // still usable it gets the focus without focus_control, so its text selection is not replaced;
    // the fallback goes through focus_control and selects the text.
    if (find_window(saved) && is_descendant(dialog, saved) && takes_input(saved)) {
        set_focus(saved);
    } else if (const HWND first = next_tab_item(dialog, nullptr, false)) {
        focus_control(first);
    }
}

LRESULT default_dialog_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) {
                save_focus(dialog);
            } else {
                restore_focus(dialog);
            }
            return 0;
        // The dialog window does not keep the focus itself but passes it on to a control.
        case WM_SETFOCUS: restore_focus(dialog); return 0;
        case WM_SHOWWINDOW:
            // The focus is recorded before the default handling below.
            if (!wparam) save_focus(dialog);
            return default_window_procedure(dialog, message, wparam, lparam);
        // Closing does not destroy the dialog. It posts the command a click on Cancel would send,
        // so the dialog procedure decides what happens. A disabled Cancel button blocks closing; a
        // missing one does not.
        case WM_CLOSE: {
            const HWND cancel = GetDlgItem(dialog, IDCANCEL);
            if (!cancel || IsWindowEnabled(cancel)) {
                post_message(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
            }
            return 0;
        }
        case DM_GETDEFID: {
            const DialogState* state = find_dialog(dialog);
            // Id 0 stands for no default. For id 5 the answer has 5 in the low word and
            // DC_HASDEFID in the high word, which press_enter takes apart again.
            return state && state->default_id ? MAKELRESULT(state->default_id, DC_HASDEFID) : 0;
        }
        case DM_SETDEFID:
            if (DialogState* state = find_dialog(dialog)) state->default_id = static_cast<WORD>(wparam);
            return TRUE;
        case WM_NEXTDLGCTL:
            // lparam selects the meaning of wparam: a control handle when lparam is non-zero, else
            // a direction, where non-zero means previous.
            if (lparam) {
                focus_control(reinterpret_cast<HWND>(wparam));
            } else if (const HWND next = next_tab_item(dialog, focus_window(), wparam != 0)) {
                focus_control(next);
            }
            return 0;
        default: return default_window_procedure(dialog, message, wparam, lparam);
    }
}

// Messages whose answer is the dialog procedure's own result rather than DWLP_MSGRESULT.
bool answers_directly(UINT message) {
    // create_dialog needs the WM_INITDIALOG answer to decide on the focus, and the WM_CTLCOLOR
    // messages return a brush, so neither may be replaced by the stored message result.
    return message == WM_INITDIALOG || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

}  // namespace

DialogState* find_dialog(HWND dialog) {
    const auto found = dialogs().find(dialog);
    return found == dialogs().end() ? nullptr : &found->second;
}

// Returns the existing state when there is one, else adds one with default values.
DialogState& add_dialog(HWND dialog) { return dialogs()[dialog]; }

// Pointers from find_dialog for this dialog are invalid afterwards. run_modal takes the missing
// entry as the end of its loop.
void forget_dialog(HWND dialog) { dialogs().erase(dialog); }

}  // namespace win32

using win32::exported_call;

extern "C" HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialog_template, HWND owner,
                                           DLGPROC procedure, LPARAM param) {
    return exported_call("CreateDialogIndirectParamW", HWND{}, [&] {
        return win32::create_dialog(instance, dialog_template, owner, procedure, param, false);
    });
}

extern "C" HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR template_name, HWND owner, DLGPROC procedure,
                                   LPARAM param) {
    return CreateDialogIndirectParamW(instance, win32::template_resource(instance, template_name), owner, procedure,
                                      param);
}

extern "C" INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialog_template, HWND owner,
                                           DLGPROC procedure, LPARAM param) {
    return exported_call("DialogBoxIndirectParamW", INT_PTR{-1}, [&]() -> INT_PTR {
        const HWND dialog = win32::create_dialog(instance, dialog_template, owner, procedure, param, true);
        // A dialog that could not be created gives -1, the same value as one that vanished without
        // a result.
        return dialog ? win32::run_modal(dialog) : -1;
    });
}

extern "C" INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR template_name, HWND owner, DLGPROC procedure,
                                   LPARAM param) {
    return DialogBoxIndirectParamW(instance, win32::template_resource(instance, template_name), owner, procedure,
                                   param);
}

// Marks the state and hides the window without destroying it. For a modal dialog run_modal sees
// the mark on its next pass, destroys the window and returns the result. A modeless dialog stays
// hidden until its creator destroys it.
extern "C" BOOL EndDialog(HWND dialog, INT_PTR result) {
    return exported_call("EndDialog", FALSE, [&] {
        win32::DialogState* state = win32::find_dialog(dialog);
        if (!state) return FALSE;
        state->ended = true;
        state->result = result;
        // The owner comes back before the dialog hides, so it takes the activation.
        win32::give_owner_back(dialog);
        win32::show_window(dialog, SW_HIDE);
        return TRUE;
    });
}

// The width is in the low word and the height in the high word, here 8 and 16.
extern "C" LONG GetDialogBaseUnits(void) { return MAKELONG(win32::base_unit_x, win32::base_unit_y); }

extern "C" BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    if (!win32::find_window(dialog) || !rect) return FALSE;
    // Edges are converted one by one from the origin: left 4 and right 54 become 8 and 108. No
    // frame or position is added.
    rect->left = win32::horizontal_pixels(rect->left);
    rect->right = win32::horizontal_pixels(rect->right);
    rect->top = win32::vertical_pixels(rect->top);
    rect->bottom = win32::vertical_pixels(rect->bottom);
    return TRUE;
}

extern "C" LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return exported_call("DefDlgProcW", LRESULT{}, [&]() -> LRESULT {
        const auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
        if (procedure) {
            // Cleared before each call so that a handled message does not return a result left
            // over from an earlier one.
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
            const INT_PTR handled = procedure(dialog, message, wparam, lparam);
            // The procedure may have destroyed the dialog, and its window bytes can then no longer
            // be read for the result.
            if (!IsWindow(dialog)) return handled;
            // A zero result means the procedure did not handle the message, and it falls through
            // to the default handling.
            if (handled) return win32::answers_directly(message) ? handled : GetWindowLongPtrW(dialog, DWLP_MSGRESULT);
        }
        return win32::default_dialog_procedure(dialog, message, wparam, lparam);
    });
}
