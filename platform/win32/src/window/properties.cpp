/*
 * Keeps the named handles that a program attaches to a window, in a list on the window itself. The
 * exported W and A calls refuse a null name, turn the others into a `PropertyKey` and share three
 * helpers that set, get and remove. ANSI names become UTF-16 first, so a property set through one
 * form is found through the other.
 */
#include <text/utf.h>

#include <algorithm>

#include "../ascii_case.h"
#include "../exported_call.h"
#include "window.h"

namespace win32 {
namespace {

// A property name is an atom (MAKEINTATOM) or a string; strings match without regard to case.
// A key views the caller's string, so a lookup copies nothing.
struct PropertyKey {
    std::u16string_view name;  // empty for an atom
    ATOM atom = 0;
};

// An atom travels as a pointer whose value fits in 16 bits, so the pointer is turned into a number
// and never read. 0 means that the name is a real string.
template <typename Char>
ATOM atom_of(const Char* name) {
    return IS_INTRESOURCE(name) ? static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name)) : 0;
}

// A null name would also yield atom 0 and then be read as a string, so callers rule it out first.
PropertyKey key_of(LPCWSTR name) {
    const ATOM atom = atom_of(name);
    return atom ? PropertyKey{{}, atom} : PropertyKey{name, 0};
}

// The UTF-16 form of an ANSI name, held while its key is in use.
class AnsiName {
public:
    // `text_` is built from `atom_`, which works because `atom_` is declared first; members are
    // initialised in that order.
    explicit AnsiName(LPCSTR name)
        : atom_(atom_of(name)), text_(atom_ ? std::u16string() : text::utf8_to_utf16(name)) {}
    // The key views `text_`, so it must not outlive this object. The exported calls use a
    // temporary, which lives until their whole return expression is done.
    PropertyKey key() const { return {text_, atom_}; }

private:
    ATOM atom_;
    std::u16string text_;
};

// The predicate holds the key by reference, so the key must outlive it. Two atoms match by number
// with both names empty; a string never matches an atom, as its atom is 0.
auto same_name(const PropertyKey& key) {
    return [&](const Property& property) {
        return property.atom == key.atom &&
               (property.name == key.name || equal_ignoring_ascii_case<char16_t>(property.name, key.name));
    };
}

bool set_property(HWND window, const PropertyKey& key, HANDLE value) {
    Window* found = find_window(window);
    // An empty string is refused here and so never stored, which is why looking one up or removing
    // it finds nothing.
    if (!found || (!key.atom && key.name.empty())) return false;
    auto& properties = found->properties;
    if (const auto existing = std::ranges::find_if(properties, same_name(key)); existing != properties.end()) {
        // The entry keeps its first spelling: setting "Icon" and then "ICON" leaves one property,
        // named "Icon", with the new value.
        existing->value = value;
    } else {
        properties.push_back({std::u16string(key.name), key.atom, value});
    }
    return true;
}

// Null can mean no such window, no such property, or a property whose stored value is null.
HANDLE get_property(HWND window, const PropertyKey& key) {
    const Window* found = find_window(window);
    if (!found) return nullptr;
    const auto existing = std::ranges::find_if(found->properties, same_name(key));
    return existing == found->properties.end() ? nullptr : existing->value;
}

HANDLE remove_property(HWND window, const PropertyKey& key) {
    Window* found = find_window(window);
    if (!found) return nullptr;
    auto& properties = found->properties;
    const auto existing = std::ranges::find_if(properties, same_name(key));
    if (existing == properties.end()) return nullptr;
    // Read before the erase, which invalidates the iterator.
    const HANDLE value = existing->value;
    properties.erase(existing);
    return value;
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" BOOL SetPropW(HWND window, LPCWSTR name, HANDLE value) {
    return exported_call("SetPropW", FALSE, [&] {
        return name && win32::set_property(window, win32::key_of(name), value) ? TRUE : FALSE;
    });
}

extern "C" BOOL SetPropA(HWND window, LPCSTR name, HANDLE value) {
    return exported_call("SetPropA", FALSE, [&] {
        return name && win32::set_property(window, win32::AnsiName(name).key(), value) ? TRUE : FALSE;
    });
}

extern "C" HANDLE GetPropW(HWND window, LPCWSTR name) {
    return exported_call("GetPropW", HANDLE{}, [&]() -> HANDLE {
        return name ? win32::get_property(window, win32::key_of(name)) : nullptr;
    });
}

extern "C" HANDLE GetPropA(HWND window, LPCSTR name) {
    return exported_call("GetPropA", HANDLE{}, [&]() -> HANDLE {
        return name ? win32::get_property(window, win32::AnsiName(name).key()) : nullptr;
    });
}

extern "C" HANDLE RemovePropW(HWND window, LPCWSTR name) {
    return exported_call("RemovePropW", HANDLE{}, [&]() -> HANDLE {
        return name ? win32::remove_property(window, win32::key_of(name)) : nullptr;
    });
}

extern "C" HANDLE RemovePropA(HWND window, LPCSTR name) {
    return exported_call("RemovePropA", HANDLE{}, [&]() -> HANDLE {
        return name ? win32::remove_property(window, win32::AnsiName(name).key()) : nullptr;
    });
}
