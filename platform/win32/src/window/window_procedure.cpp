/*
 * Lets a window procedure of one text encoding receive messages sent in the other. When both sides
 * agree, call_procedure hands the message straight on; otherwise one of two mirrored functions
 * converts the messages that carry text and passes the rest unchanged. Converted text lives in
 * locals of those functions, so the pointers a procedure receives are good until it returns.
 */
#include "window_procedure.h"

#include <text/utf.h>

#include <optional>
#include <string>
#include <vector>

#include "text_buffer.h"

namespace win32 {
namespace {

// A string view must not be built from a null pointer, so null becomes an empty view; the callers
// test lparam again to pass null on as null.
template <typename Char>
std::basic_string_view<Char> view(LPARAM lparam) {
    const Char* text = reinterpret_cast<const Char*>(lparam);
    return text ? std::basic_string_view<Char>(text) : std::basic_string_view<Char>();
}

// An integer id packed into the pointer must not be read as text. The empty optional tells pass to
// hand over the original value.
std::optional<std::string> narrow_name(LPCWSTR name) {
    if (!name || IS_INTRESOURCE(name)) return std::nullopt;
    return text::utf16_to_utf8(name);
}

std::optional<std::u16string> wide_name(LPCSTR name) {
    if (!name || IS_INTRESOURCE(name)) return std::nullopt;
    return text::utf8_to_utf16(name);
}

// A text as the other side reads it: converted, or the integer id passed through.
template <typename Char, typename Source>
const Char* pass(const std::optional<std::basic_string<Char>>& converted, Source original) {
    // The pointer borrows from converted, so the optional must outlive the procedure call; that is
    // why the callers keep it in a named local.
    return converted ? converted->c_str() : reinterpret_cast<const Char*>(original);
}

LRESULT narrow_procedure_gets_wide(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SETTEXT: {
            const std::string text = text::utf16_to_utf8(view<char16_t>(lparam));
            return procedure(window, message, wparam, reinterpret_cast<LPARAM>(lparam ? text.c_str() : nullptr));
        }
        case WM_GETTEXT: {
            if (wparam == 0) return 0;
            // wparam counts UTF-16 units with the terminator, and each may need three bytes: a
            // capacity of 4 gives a buffer of 13. The buffer starts as zeros, so a procedure that
            // writes nothing yields empty text.
            std::vector<char> narrow(wparam * 3 + 1);
            procedure(window, message, narrow.size(), reinterpret_cast<LPARAM>(narrow.data()));
            narrow.back() = '\0';
            const std::u16string wide = text::utf8_to_utf16(narrow.data());
            return copy_text(wide, reinterpret_cast<LPWSTR>(lparam), static_cast<int>(wparam));
        }
        case WM_NCCREATE:
        case WM_CREATE: {
            const auto& wide = *reinterpret_cast<const CREATESTRUCTW*>(lparam);
            const auto name = narrow_name(wide.lpszName);
            const auto class_name = narrow_name(wide.lpszClass);
            // The fields are filled by position, in the structure's order: cy comes before cx and
            // y before x.
            CREATESTRUCTA narrow{wide.lpCreateParams, wide.hInstance, wide.hMenu, wide.hwndParent, wide.cy,
                                 wide.cx, wide.y, wide.x, wide.style, pass<char>(name, wide.lpszName),
                                 pass<char>(class_name, wide.lpszClass), wide.dwExStyle};
            return procedure(window, message, wparam, reinterpret_cast<LPARAM>(&narrow));
        }
        // WM_GETTEXTLENGTH needs no case here: text has at least as many UTF-8 bytes as UTF-16
        // units, so the byte count already serves as an upper bound.
        default: return procedure(window, message, wparam, lparam);
    }
}

LRESULT wide_procedure_gets_narrow(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SETTEXT: {
            const std::u16string text = text::utf8_to_utf16(view<char>(lparam));
            return procedure(window, message, wparam, reinterpret_cast<LPARAM>(lparam ? text.c_str() : nullptr));
        }
        case WM_GETTEXT: {
            if (wparam == 0) return 0;
            // No tripling here, since UTF-8 text never turns into more UTF-16 units than it has
            // bytes. Going back it can grow, so copy_text gets the caller's capacity as its limit.
            std::vector<char16_t> wide(wparam + 1);
            procedure(window, message, wide.size(), reinterpret_cast<LPARAM>(wide.data()));
            wide.back() = u'\0';
            const std::string narrow = text::utf16_to_utf8(wide.data());
            return copy_text(narrow, reinterpret_cast<LPSTR>(lparam), static_cast<int>(wparam));
        }
        case WM_GETTEXTLENGTH: {
            // A UTF-16 unit needs at most three UTF-8 bytes; the length is an upper bound.
            return procedure(window, message, wparam, lparam) * 3;
        }
        case WM_NCCREATE:
        case WM_CREATE: {
            const auto& narrow = *reinterpret_cast<const CREATESTRUCTA*>(lparam);
            const auto name = wide_name(narrow.lpszName);
            const auto class_name = wide_name(narrow.lpszClass);
            CREATESTRUCTW wide{narrow.lpCreateParams, narrow.hInstance, narrow.hMenu, narrow.hwndParent, narrow.cy,
                               narrow.cx, narrow.y, narrow.x, narrow.style, pass<char16_t>(name, narrow.lpszName),
                               pass<char16_t>(class_name, narrow.lpszClass), narrow.dwExStyle};
            return procedure(window, message, wparam, reinterpret_cast<LPARAM>(&wide));
        }
        default: return procedure(window, message, wparam, lparam);
    }
}

}  // namespace

LRESULT call_procedure(WNDPROC procedure, bool procedure_unicode, bool message_unicode, HWND window, UINT message,
                       WPARAM wparam, LPARAM lparam) {
    if (!procedure) return 0;
    if (procedure_unicode == message_unicode) return procedure(window, message, wparam, lparam);
    return message_unicode ? narrow_procedure_gets_wide(procedure, window, message, wparam, lparam)
                           : wide_procedure_gets_narrow(procedure, window, message, wparam, lparam);
}

}  // namespace win32
