#pragma once

#include <windows.h>

namespace win32 {

// A module's cursor (RT_GROUP_CURSOR, else RT_CURSOR, holding a whole .cur file) at 32 by 32,
// kept as a shared icon: every load answers the same handle. Null when the module has none.
HCURSOR load_cursor_resource(HINSTANCE instance, LPCWSTR name);

}  // namespace win32
