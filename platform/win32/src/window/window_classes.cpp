/*
 * Keeps the list of registered window classes and finds them by name or by atom. The wide and
 * narrow register calls turn their descriptions into one WindowClass and pass it to
 * register_window_class, which refuses duplicates and gives out atoms. Lookup, duplicate check and
 * removal share one matching rule. Entries are shared and constant, so a window can go on using
 * its class after it leaves the list.
 */
#include <windows.h>

#include <text/utf.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "../ascii_case.h"
#include "../exported_call.h"
#include "../lasting_state.h"
#include "window.h"
#include "text_buffer.h"
#include "window_class.h"

namespace win32 {
namespace {

// Registered classes take atoms from the range the platform keeps for strings.
constexpr ATOM first_class_atom = 0xC000;

std::vector<ClassPointer>& classes() {
    static std::vector<ClassPointer>& registered = lasting_state<std::vector<ClassPointer>>();
    return registered;
}

// Keeps a null pointer apart from an empty string.
std::optional<std::u16string> utf16_or_null(LPCSTR text) {
    if (!text) return std::nullopt;
    return text::utf8_to_utf16(text);
}

// A pointer in the atom range is compared as a number and must not be read as text. Names match
// without regard to ASCII case, so "Demo" finds "DEMO". The returned test only views the name, so
// the caller's string has to outlive it.
auto matching(LPCWSTR name) {
    const bool by_atom = IS_INTRESOURCE(name);
    const auto atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
    const std::u16string_view text = by_atom ? std::u16string_view() : std::u16string_view(name);
    return [=](const ClassPointer& entry) {
        return by_atom ? entry->atom == atom : equal_ignoring_ascii_case<char16_t>(entry->name, text);
    };
}

template <typename Description>
WindowClass class_from(const Description& description, const std::u16string& name, bool unicode) {
    WindowClass window_class;
    window_class.name = name;
    window_class.style = description.style;
    window_class.procedure = description.lpfnWndProc;
    window_class.unicode = unicode;
    // The value later sizes the window's extra bytes, so a negative one becomes 0 rather than a
    // huge unsigned size.
    window_class.window_extra = std::max(description.cbWndExtra, 0);
    window_class.instance = description.hInstance;
    window_class.cursor = description.hCursor;
    window_class.background = description.hbrBackground;
    return window_class;
}

template <typename Description>
ATOM register_wide(const Description& description) {
    // An atom is no name to register under, so it is refused like null, with 0 as the answer.
    if (!description.lpszClassName || IS_INTRESOURCE(description.lpszClassName)) return 0;
    return register_window_class(class_from(description, description.lpszClassName, true));
}

template <typename Description>
ATOM register_narrow(const Description& description) {
    const auto name = utf16_or_null(description.lpszClassName);
    if (!name || IS_INTRESOURCE(description.lpszClassName)) return 0;
    return register_window_class(class_from(description, *name, false));
}

}  // namespace

// Answers 0 when the procedure or the name is missing or the name is taken. A class that brings
// its own atom keeps it; others get the lowest free one from 0xC000 up, so the atom of an
// unregistered class can be given out again.
ATOM register_window_class(WindowClass window_class) {
    if (!window_class.procedure || window_class.name.empty()) return 0;
    if (find_window_class(window_class.name.c_str())) return 0;
    if (!window_class.atom) {
        ATOM atom = first_class_atom;
        while (find_window_class(MAKEINTATOM(atom))) ++atom;
        window_class.atom = atom;
    }
    // Copied out first, because the next line moves the class away.
    const ATOM atom = window_class.atom;
    classes().push_back(std::make_shared<const WindowClass>(std::move(window_class)));
    return atom;
}

ClassPointer find_window_class(LPCWSTR name) {
    if (!name) return nullptr;
    const auto found = std::ranges::find_if(classes(), matching(name));
    return found == classes().end() ? nullptr : *found;
}

// Windows of the class do not hinder its removal; they hold their own pointer to it.
bool unregister_window_class(LPCWSTR name) {
    if (!name) return false;
    return std::erase_if(classes(), matching(name)) > 0;
}

}  // namespace win32

using win32::exported_call;

extern "C" ATOM RegisterClassW(const WNDCLASSW* window_class) {
    return exported_call("RegisterClassW", ATOM{}, [&] {
        return window_class ? win32::register_wide(*window_class) : ATOM{};
    });
}

extern "C" ATOM RegisterClassA(const WNDCLASSA* window_class) {
    return exported_call("RegisterClassA", ATOM{}, [&] {
        return window_class ? win32::register_narrow(*window_class) : ATOM{};
    });
}

extern "C" ATOM RegisterClassExW(const WNDCLASSEXW* window_class) {
    return exported_call("RegisterClassExW", ATOM{}, [&] {
        // The size field must match exactly, otherwise nothing is registered and the answer is 0.
        return window_class && window_class->cbSize == sizeof(WNDCLASSEXW) ? win32::register_wide(*window_class)
                                                                            : ATOM{};
    });
}

extern "C" ATOM RegisterClassExA(const WNDCLASSEXA* window_class) {
    return exported_call("RegisterClassExA", ATOM{}, [&] {
        return window_class && window_class->cbSize == sizeof(WNDCLASSEXA) ? win32::register_narrow(*window_class)
                                                                            : ATOM{};
    });
}

// The instance plays no part: names are unique across all instances, as the duplicate check
// ignores it too.
extern "C" BOOL UnregisterClassW(LPCWSTR class_name, HINSTANCE) {
    return exported_call("UnregisterClassW", FALSE, [&] {
        return win32::unregister_window_class(class_name) ? TRUE : FALSE;
    });
}

extern "C" int GetClassNameW(HWND window, LPWSTR name, int capacity) {
    return exported_call("GetClassNameW", 0, [&] {
        const win32::Window* found = win32::find_window(window);
        if (!found || !name || capacity <= 0) return 0;
        // Gives the name as it was registered, whatever spelling the window was created with.
        return win32::copy_text(found->window_class->name, name, capacity);
    });
}
