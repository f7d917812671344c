/*
 * Records the messages that test windows receive and turns them into readable text. Windows of the
 * class "Recorded" hand each message to the one shared log and then to the default procedure, and
 * entries() formats what was stored. Names are looked up only at that point, so a name given late
 * also applies to earlier messages. reset() registers the class, so it has to run before the first
 * create().
 */
#include "message_log.h"

#include <text/utf.h>

#include <algorithm>
#include <cstdint>

namespace win32_test {

// One shared object, because the window procedure is a plain function and has no other way to
// reach the log.
MessageLog& MessageLog::instance() {
    static MessageLog log;
    return log;
}

void MessageLog::reset() {
    static const ATOM registered = [] {
        WNDCLASSW window_class{};
        // Without this style a window gets a second WM_LBUTTONDOWN in place of WM_LBUTTONDBLCLK.
        window_class.style = CS_DBLCLKS;
        window_class.lpfnWndProc = recording_procedure;
        window_class.lpszClassName = u"Recorded";
        return RegisterClassW(&window_class);
    }();
    (void)registered;
    // Must come before the clearing: destroying windows sends messages that are recorded too, and
    // they would otherwise open the new log.
    destroy_all();
    entries_.clear();
    names_.clear();
    failures.clear();
    win32::user::start_test([this](const std::string& message) { failures.push_back(message); });
}

// The rectangle holds edges, so 10,20,110,70 makes a window of 100 by 50. Messages sent during
// creation are logged before this returns. For a child window the menu argument carries the id.
HWND MessageLog::create(const char16_t* name, DWORD style, HWND parent, int id, DWORD ex_style, RECT rect) {
    const HWND window = CreateWindowExW(ex_style, u"Recorded", name, style, rect.left, rect.top,
                                        rect.right - rect.left, rect.bottom - rect.top, parent,
                                        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
    if (window) created_.push_back(window);
    return window;
}

void MessageLog::destroy_all() {
    for (HWND window : created_) {
        // Destroying a parent also destroys its children, so a later handle in the list may
        // already be gone.
        if (IsWindow(window)) DestroyWindow(window);
    }
    created_.clear();
}

void MessageLog::record(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto& create = *reinterpret_cast<const CREATESTRUCTW*>(lparam);
        // A window created without a title gets no name here and shows as "?" unless name()
        // supplies one.
        if (create.lpszName) names_[window] = text::utf16_to_utf8(create.lpszName);
    }
    entries_.push_back({window, message, wparam, lparam});
}

void MessageLog::name(HWND window, const std::string& name) { names_[window] = name; }

std::string MessageLog::name_of(HWND window) const {
    const auto found = names_.find(window);
    return found == names_.end() ? "?" : found->second;
}

// Shows a known window by name, a small negative as such, a value above 32 bits as "ptr" and the
// rest as a number. A plain number that happens to equal a known handle is shown as that window's
// name.
std::string MessageLog::parameter(std::uintptr_t value) const {
    const auto found = names_.find(reinterpret_cast<HWND>(value));
    // Zero stays a number, even if a name was stored for the null handle.
    if (value != 0 && found != names_.end()) return found->second;
    const auto signed_value = static_cast<std::intptr_t>(value);
    // Has to come before the pointer test: in 64 bits, -2 read as unsigned is far above 0xFFFFFFFF
    // and would show as "ptr".
    if (signed_value < 0 && signed_value >= INT32_MIN) return std::to_string(signed_value);
    // Pointers differ from run to run.
    if (value > 0xFFFFFFFFu) return "ptr";
    return std::to_string(static_cast<std::intptr_t>(value));
}

// An empty list selects every message. A stored key press may read "edit WM_KEYDOWN(13,0)".
std::vector<std::string> MessageLog::entries(std::initializer_list<UINT> messages) const {
    std::vector<std::string> shown;
    for (const Entry& entry : entries_) {
        if (messages.size() && std::ranges::find(messages, entry.message) == messages.end()) continue;
        shown.push_back(name_of(entry.window) + " " + message_name(entry.message) + "(" + parameter(entry.wparam) +
                        "," + parameter(static_cast<std::uintptr_t>(entry.lparam)) + ")");
    }
    return shown;
}

LRESULT CALLBACK recording_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Recording comes first, so messages that the default procedure sends in turn stand after the
    // one that caused them.
    MessageLog::instance().record(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

const char* message_name(UINT message) {
    switch (message) {
        case WM_CREATE: return "WM_CREATE";
        case WM_DESTROY: return "WM_DESTROY";
        case WM_MOVE: return "WM_MOVE";
        case WM_SIZE: return "WM_SIZE";
        case WM_ACTIVATE: return "WM_ACTIVATE";
        case WM_SETFOCUS: return "WM_SETFOCUS";
        case WM_KILLFOCUS: return "WM_KILLFOCUS";
        case WM_ENABLE: return "WM_ENABLE";
        case WM_SETTEXT: return "WM_SETTEXT";
        case WM_GETTEXT: return "WM_GETTEXT";
        case WM_PAINT: return "WM_PAINT";
        case WM_CLOSE: return "WM_CLOSE";
        case WM_QUIT: return "WM_QUIT";
        case WM_SHOWWINDOW: return "WM_SHOWWINDOW";
        case WM_SETCURSOR: return "WM_SETCURSOR";
        case WM_WINDOWPOSCHANGING: return "WM_WINDOWPOSCHANGING";
        case WM_WINDOWPOSCHANGED: return "WM_WINDOWPOSCHANGED";
        case WM_NCCREATE: return "WM_NCCREATE";
        case WM_NCDESTROY: return "WM_NCDESTROY";
        case WM_NCHITTEST: return "WM_NCHITTEST";
        case WM_NCACTIVATE: return "WM_NCACTIVATE";
        case WM_GETDLGCODE: return "WM_GETDLGCODE";
        case WM_KEYDOWN: return "WM_KEYDOWN";
        case WM_KEYUP: return "WM_KEYUP";
        case WM_CHAR: return "WM_CHAR";
        case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
        case WM_SYSKEYUP: return "WM_SYSKEYUP";
        case WM_SYSCHAR: return "WM_SYSCHAR";
        case WM_INITDIALOG: return "WM_INITDIALOG";
        case WM_COMMAND: return "WM_COMMAND";
        case WM_SYSCOMMAND: return "WM_SYSCOMMAND";
        case WM_TIMER: return "WM_TIMER";
        case WM_INITMENU: return "WM_INITMENU";
        case WM_INITMENUPOPUP: return "WM_INITMENUPOPUP";
        case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
        case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
        case WM_LBUTTONUP: return "WM_LBUTTONUP";
        case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
        case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
        case WM_RBUTTONUP: return "WM_RBUTTONUP";
        case WM_CONTEXTMENU: return "WM_CONTEXTMENU";
        case WM_CAPTURECHANGED: return "WM_CAPTURECHANGED";
        case EM_SETSEL: return "EM_SETSEL";
        // Values from WM_APP up share one label without their offset, and other unlisted ones
        // share "other", so such entries differ only by window and parameters.
        default: return message >= WM_APP ? "WM_APP+" : "other";
    }
}

}  // namespace win32_test
