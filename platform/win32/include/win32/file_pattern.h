#pragma once

#include <string_view>

#include "win32/export.h"

namespace win32 {

// Whether a file name matches a search pattern as FindFirstFileA matches them: '*' any run of
// characters, '?' one character, everything else itself with its letter case; "*.*" matches
// every name.
QN_WIN32_API bool matches_file_pattern(std::string_view pattern, std::string_view name);

}  // namespace win32
