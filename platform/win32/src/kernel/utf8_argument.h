#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace win32 {

// A string argument in UTF-8: an A call's as it is, a W call's converted; nullopt for null.
std::optional<std::string> utf8_argument(LPCSTR text);
std::optional<std::string> utf8_argument(LPCWSTR text);

}  // namespace win32
