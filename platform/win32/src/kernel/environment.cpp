/*
 * Looks up variables in the process's environ array and returns them as a string or in a caller's
 * buffer. Both exported functions go through environment_value and then copy_value, with 0 and
 * ERROR_ENVVAR_NOT_FOUND for a missing variable. The search works on the bytes of environ, so the
 * wide function converts the name to UTF-8 first and the value to UTF-16 before its length is
 * measured.
 */
#include "environment.h"

#include <windows.h>

#include <algorithm>

#include <text/utf.h>

#include "../ascii_case.h"
#include "../exported_call.h"
#include "last_error.h"

extern char** environ;

namespace win32 {
namespace {

// Answers the characters copied, or the size needed with the terminator when the buffer is
// too small, which it then leaves alone.
template <typename Char>
DWORD copy_value(std::basic_string_view<Char> value, Char* buffer, DWORD size) {
    // The terminator needs room as well: for "abc" a size of 3 answers 4 and copies nothing, while
    // a size of 4 copies it and answers 3.
    if (!buffer || size <= value.size()) return static_cast<DWORD>(value.size() + 1);
    std::ranges::copy(value, buffer);
    buffer[value.size()] = Char{};
    return static_cast<DWORD>(value.size());
}

}  // namespace

std::optional<std::string> environment_value(std::string_view name) {
    if (name.empty() || name.find('=') != std::string_view::npos) return std::nullopt;
    std::optional<std::string_view> found;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text = *entry;
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos || equals + 1 == text.size()) continue;
        const std::string_view entry_name = text.substr(0, equals);
        // An exact match ends the search, even after a differently cased one was noted. With
        // Path=/a before PATH=/b, "PATH" gives /b, while "path" gives /a, the first that matches
        // without case.
        if (entry_name == name) return std::string(text.substr(equals + 1));
        if (!found && equal_ignoring_ascii_case(entry_name, name)) found = text.substr(equals + 1);
    }
    if (!found) return std::nullopt;
    return std::string(*found);
}

}  // namespace win32

extern "C" DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size) {
    return win32::exported_call("GetEnvironmentVariableA", DWORD{0}, [&] {
        // A null name is reported like a variable that does not exist.
        const auto value = name ? win32::environment_value(name) : std::nullopt;
        if (!value) {
            win32::set_last_error(ERROR_ENVVAR_NOT_FOUND);
            return DWORD{0};
        }
        return win32::copy_value<char>(*value, buffer, size);
    });
}

extern "C" DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size) {
    return win32::exported_call("GetEnvironmentVariableW", DWORD{0}, [&] {
        const auto value = name ? win32::environment_value(text::utf16_to_utf8(name)) : std::nullopt;
        if (!value) {
            win32::set_last_error(ERROR_ENVVAR_NOT_FOUND);
            return DWORD{0};
        }
        return win32::copy_value<char16_t>(text::utf8_to_utf16(*value), buffer, size);
    });
}
