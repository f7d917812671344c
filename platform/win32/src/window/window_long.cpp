/*
 * Reads and writes a window's numbered fields and extra bytes, and calls window procedures
 * directly. Two templates do the work for both LONG and LONG_PTR: known indexes go to fields of
 * the Window, and others are taken as byte offsets into its extra memory. A program can replace a
 * window's procedure with the pointer-sized set call, keep the old one it returns and pass
 * messages on to it with CallWindowProc.
 */
#include <cstring>

#include "../exported_call.h"
#include "window.h"
#include "window_procedure.h"

namespace win32 {
namespace {

// The whole value has to fit: with 8 extra bytes a 4-byte LONG may start at 0 to 4, but not at 5.
// Negative indexes without a case of their own end here too and are refused.
template <typename Value>
bool fits_extra(const Window& window, int index) {
    return index >= 0 && static_cast<std::size_t>(index) + sizeof(Value) <= window.extra.size();
}

// The index is a byte offset and need not be aligned for the type, so the value is copied
// bytewise. Callers check fits_extra first.
template <typename Value>
Value read_extra(const Window& window, int index) {
    Value value{};
    std::memcpy(&value, window.extra.data() + index, sizeof value);
    return value;
}

template <typename Value>
Value write_extra(Window& window, int index, Value value) {
    const Value old = read_extra<Value>(window, index);
    std::memcpy(window.extra.data() + index, &value, sizeof value);
    return old;
}

// The fields both widths share; the procedure only through the pointer-sized calls.
template <typename Value>
Value get_long(HWND handle, int index) {
    const Window* window = find_window(handle);
    if (!window) return 0;
    switch (index) {
        // Going through LONG keeps the sign: a style with the top bit set, such as WS_POPUP, reads
        // as a negative number in the wider calls too.
        case GWL_STYLE: return static_cast<LONG>(window->style);
        case GWL_EXSTYLE: return static_cast<LONG>(window->ex_style);
        case GWLP_ID: return static_cast<Value>(window->id);
        case GWLP_USERDATA: return static_cast<Value>(window->user_data);
        case GWLP_HINSTANCE: return static_cast<Value>(reinterpret_cast<std::uintptr_t>(window->instance));
        case GWLP_HWNDPARENT: {
            // One index serves two relations: a child answers its parent, any other window its
            // owner, which may be null.
            const HWND parent = window->style & WS_CHILD ? window->parent : window->owner;
            return static_cast<Value>(reinterpret_cast<std::uintptr_t>(parent));
        }
        case GWLP_WNDPROC:
            // A LONG narrower than a pointer would cut the address off, so those calls answer 0.
            // Where both have the same size, both work.
            return sizeof(Value) == sizeof(LONG_PTR) ? static_cast<Value>(reinterpret_cast<LONG_PTR>(window->procedure))
                                                     : 0;
        default: return fits_extra<Value>(*window, index) ? read_extra<Value>(*window, index) : 0;
    }
}

// Answers the old value, and 0 for an unknown window or a refused index. An old value of 0 looks
// the same as a failure.
template <typename Value>
Value set_long(HWND handle, int index, Value value, bool unicode) {
    Window* window = find_window(handle);
    if (!window) return 0;
    // Each field has its own type: the new value arrives already converted to it, and the old one
    // is converted back to the caller's width.
    const auto swap = [&](auto& field, auto new_value) {
        const auto old = field;
        field = new_value;
        return static_cast<Value>(old);
    };
    switch (index) {
        // Style writes act at once: WS_VISIBLE and WS_DISABLED are the window's state.
        case GWL_STYLE: return swap(window->style, static_cast<DWORD>(value));
        case GWL_EXSTYLE: return swap(window->ex_style, static_cast<DWORD>(value));
        case GWLP_ID: return swap(window->id, static_cast<UINT_PTR>(value));
        case GWLP_USERDATA: return swap(window->user_data, static_cast<LONG_PTR>(value));
        case GWLP_WNDPROC: {
            // A null procedure is refused, so the window keeps one that can be called.
            if (sizeof(Value) != sizeof(LONG_PTR) || !value) return 0;
            const auto old = reinterpret_cast<LONG_PTR>(window->procedure);
            window->procedure = reinterpret_cast<WNDPROC>(static_cast<LONG_PTR>(value));
            // The flag follows the call that set the procedure, W or A, and no longer the window's
            // class.
            window->unicode = unicode;
            return static_cast<Value>(old);
        }
        default: return fits_extra<Value>(*window, index) ? write_extra<Value>(*window, index, value) : 0;
    }
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" LONG GetWindowLongW(HWND window, int index) {
    return exported_call("GetWindowLongW", LONG{}, [&] { return win32::get_long<LONG>(window, index); });
}

// Reading converts nothing between the character sets, so the narrow call can use the wide one.
// The set calls cannot, as they record which kind of procedure they install.
extern "C" LONG GetWindowLongA(HWND window, int index) { return GetWindowLongW(window, index); }

extern "C" LONG SetWindowLongW(HWND window, int index, LONG value) {
    return exported_call("SetWindowLongW", LONG{}, [&] { return win32::set_long<LONG>(window, index, value, true); });
}

// The last argument matters only for GWLP_WNDPROC; the other fields are written alike by both
// variants.
extern "C" LONG SetWindowLongA(HWND window, int index, LONG value) {
    return exported_call("SetWindowLongA", LONG{}, [&] { return win32::set_long<LONG>(window, index, value, false); });
}

extern "C" LONG_PTR GetWindowLongPtrW(HWND window, int index) {
    return exported_call("GetWindowLongPtrW", LONG_PTR{}, [&] { return win32::get_long<LONG_PTR>(window, index); });
}

extern "C" LONG_PTR GetWindowLongPtrA(HWND window, int index) { return GetWindowLongPtrW(window, index); }

extern "C" LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
    return exported_call("SetWindowLongPtrW", LONG_PTR{},
                         [&] { return win32::set_long<LONG_PTR>(window, index, value, true); });
}

extern "C" LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
    return exported_call("SetWindowLongPtrA", LONG_PTR{},
                         [&] { return win32::set_long<LONG_PTR>(window, index, value, false); });
}

// The procedure comes from the caller, not from the window's record, so a replaced procedure can
// be reached although the window now names another. The W call passes true for both flags, the A
// call false.
extern "C" LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return exported_call("CallWindowProcW", LRESULT{}, [&] {
        return win32::call_procedure(procedure, true, true, window, message, wparam, lparam);
    });
}

extern "C" LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return exported_call("CallWindowProcA", LRESULT{}, [&] {
        return win32::call_procedure(procedure, false, false, window, message, wparam, lparam);
    });
}
