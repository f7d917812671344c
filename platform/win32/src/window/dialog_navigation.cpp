/*
 * Turns key presses in a dialog into focus moves and button commands. IsDialogMessageW takes a
 * message from a loop, lets navigate try a key press, and translates and dispatches what navigate
 * leaves. navigate first asks the target control which keys it wants, then moves through the tab
 * order or the group, or sends WM_COMMAND for Enter and Escape. No order is stored: the tab list
 * and the group bounds are worked out from the window tree on each call, so changes to styles or
 * children count at once.
 */
#include <algorithm>
#include <vector>

#include "../exported_call.h"
#include "activation.h"
#include "dialog_state.h"
#include "keyboard.h"
#include "message_queue.h"
#include "window.h"

namespace win32 {
namespace {

// Looks at the window's own style bits only; a hidden or disabled ancestor is not noticed here.
bool takes_focus(const Window& window) { return (window.style & WS_VISIBLE) && !(window.style & WS_DISABLED); }

// Walks depth first in child order. A WS_EX_CONTROLPARENT window contributes its contents and is
// not listed itself, even with WS_TABSTOP. When it is hidden or disabled, its whole subtree is
// left out. The parent must exist, since its lookup is used directly.
void collect_tab_items(HWND parent, std::vector<HWND>& items) {
    for (HWND child : find_window(parent)->children) {
        const Window* found = find_window(child);
        if (!takes_focus(*found)) continue;
        if (found->ex_style & WS_EX_CONTROLPARENT) {
            collect_tab_items(child, items);
        } else if (found->style & WS_TABSTOP) {
            items.push_back(child);
        }
    }
}

// With a message, the control sees the key and the MSG and can claim that one key. With null it
// describes its general kind, such as push button or radio button.
LRESULT dialog_code(HWND control, const MSG* message) {
    return send_message(control, WM_GETDLGCODE, message ? message->wParam : 0, reinterpret_cast<LPARAM>(message));
}

void click_command(HWND dialog, int id, HWND control) {
    send_message(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// Enter clicks a focused push button, else the default button (IDOK unless DM_SETDEFID chose one).
void press_enter(HWND dialog) {
    const HWND focus = focus_window();
    // The two flags together mark a push button whether or not it is currently the default one.
    if (focus && is_descendant(dialog, focus) && takes_input(focus) &&
        (dialog_code(focus, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        click_command(dialog, static_cast<int>(find_window(focus)->id), focus);
        return;
    }
    const LRESULT default_id = send_message(dialog, DM_GETDEFID, 0, 0);
    // An answer of zero has no DC_HASDEFID in its high word, so IDOK is used.
    const int id = HIWORD(default_id) == DC_HASDEFID ? LOWORD(default_id) : IDOK;
    const HWND button = GetDlgItem(dialog, id);
    // A default id without a control still sends the command, with a null handle; only an
    // existing, disabled button blocks it.
    if (!button || IsWindowEnabled(button)) click_command(dialog, id, button);
}

// Follows the same rule as Enter: a dialog without an IDCANCEL control can still be cancelled,
// while a disabled one blocks the key.
void press_escape(HWND dialog) {
    const HWND button = GetDlgItem(dialog, IDCANCEL);
    if (!button || IsWindowEnabled(button)) click_command(dialog, IDCANCEL, button);
}

// The control's group among its siblings runs from the nearest WS_GROUP control at or before it
// to the next one; the next (or previous) visible, enabled control of it comes round at the ends.
HWND next_group_item(HWND control, bool previous) {
    const Window* found = find_window(control);
    const Window* parent = found ? find_window(found->parent) : nullptr;
    if (!parent) return nullptr;
    const std::vector<HWND>& siblings = parent->children;
    const auto at = std::ranges::find(siblings, control);
    if (at == siblings.end()) return nullptr;
    const auto starts_group = [](HWND sibling) { return (find_window(sibling)->style & WS_GROUP) != 0; };
    // Without a WS_GROUP control before it, the group starts at the first sibling. The search for
    // the end begins after the control, so its own WS_GROUP does not close the group.
    auto first = at;
    while (first != siblings.begin() && !starts_group(*first)) --first;
    const auto end = std::find_if(at + 1, siblings.end(), starts_group);
    const auto count = end - first;
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        // Adding count - step goes backwards without a negative remainder. In a group of four,
        // from index 1, previous tries (1 + 3) % 4 = 0, then (1 + 2) % 4 = 3, then 2.
        const std::ptrdiff_t offset = ((at - first) + (previous ? count - step : step)) % count;
        const HWND candidate = *(first + offset);
        if (takes_focus(*find_window(candidate))) return candidate;
    }
    // No other member can take the focus, and move_in_group treats getting the same control back
    // as nothing to do.
    return control;
}

// An arrow key moves the focus within the group; a radio button it reaches is clicked, so the
// choice follows the focus.
void move_in_group(HWND dialog, bool previous) {
    const HWND focus = focus_window();
    if (!focus || !is_descendant(dialog, focus)) return;
    const HWND next = next_group_item(focus, previous);
    if (!next || next == focus) return;
    if (dialog_code(next, nullptr) & DLGC_RADIOBUTTON) {
        set_focus(next);
        // The state is read after the focus change, so a button that became checked by gaining the
        // focus is not clicked again.
        if (send_message(next, BM_GETCHECK, 0, 0) != BST_CHECKED) send_message(next, BM_CLICK, 0, 0);
    } else {
        focus_control(next);
    }
}

bool navigate(HWND dialog, MSG& message) {
    const LRESULT code = dialog_code(message.hwnd, &message);
    // Returning false hands the key back to IsDialogMessageW, which dispatches it to the control
    // as ordinary input.
    if (code & DLGC_WANTMESSAGE) return false;
    switch (message.wParam) {
        case VK_TAB: {
            if (code & DLGC_WANTTAB) return false;
            if (const HWND next = next_tab_item(dialog, focus_window(), key_down(VK_SHIFT))) focus_control(next);
            return true;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (code & DLGC_WANTARROWS) return false;
            move_in_group(dialog, message.wParam == VK_LEFT || message.wParam == VK_UP);
            return true;
        case VK_RETURN: press_enter(dialog); return true;
        case VK_ESCAPE: press_escape(dialog); return true;
        default: return false;
    }
}

}  // namespace

// A null or unlisted control starts at the first item, or at the last when going backwards. With
// items A, B and C, the one after C is A and the one before A is C. With no items the control
// passed in comes back, which may be null.
HWND next_tab_item(HWND dialog, HWND control, bool previous) {
    if (!find_window(dialog)) return nullptr;
    std::vector<HWND> items;
    collect_tab_items(dialog, items);
    if (items.empty()) return control;
    const auto at = std::ranges::find(items, control);
    if (at == items.end()) return previous ? items.back() : items.front();
    if (previous) return at == items.begin() ? items.back() : *(at - 1);
    return at + 1 == items.end() ? items.front() : *(at + 1);
}

void focus_control(HWND control) {
    // Only controls that answer DLGC_HASSETSEL get EM_SETSEL; the range 0 to -1 covers the whole
    // text.
    if (dialog_code(control, nullptr) & DLGC_HASSETSEL) send_message(control, EM_SETSEL, 0, -1);
    set_focus(control);
}

}  // namespace win32

extern "C" HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    return win32::exported_call("GetNextDlgTabItem", HWND{},
                                [&] { return win32::next_tab_item(dialog, control, previous != FALSE); });
}

extern "C" HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    return win32::exported_call("GetNextDlgGroupItem", HWND{}, [&]() -> HWND {
        // The group is then sought among the control's own siblings, so a nested control cycles
        // within its container rather than among the dialog's direct children.
        if (!win32::find_window(dialog) || !win32::is_descendant(dialog, control)) return nullptr;
        return win32::next_group_item(control, previous != FALSE);
    });
}

extern "C" BOOL IsDialogMessageW(HWND dialog, LPMSG message) {
    return win32::exported_call("IsDialogMessageW", FALSE, [&] {
        if (!message || !win32::find_window(dialog)) return FALSE;
        if (message->hwnd != dialog && !win32::is_descendant(dialog, message->hwnd)) return FALSE;
        // TRUE means the message is used up, either by navigation or by the dispatch below, so the
        // calling loop must not dispatch it again.
        if (message->message == WM_KEYDOWN && win32::navigate(dialog, *message)) return TRUE;
        TranslateMessage(message);
        win32::dispatch_message(*message);
        return TRUE;
    });
}
