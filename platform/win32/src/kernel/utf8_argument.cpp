/*
 * Turns a C string argument into UTF-8, keeping a null pointer apart from an empty string, which
 * gives an empty result.
 */
#include "utf8_argument.h"

#include <text/utf.h>

namespace win32 {

std::optional<std::string> utf8_argument(LPCSTR text) {
    if (!text) return std::nullopt;
    return std::string(text);
}

std::optional<std::string> utf8_argument(LPCWSTR text) {
    if (!text) return std::nullopt;
    return text::utf16_to_utf8(text);
}

}  // namespace win32
