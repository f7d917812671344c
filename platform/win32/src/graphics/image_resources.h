#pragma once

#include <windows.h>

namespace win32 {

// A module's cursor (RT_GROUP_CURSOR, else RT_CURSOR, holding a whole .cur file) at 32 by 32,
// kept as a shared icon: every load answers the same handle. Null when the module has none.
HCURSOR load_cursor_resource(HINSTANCE instance, LPCWSTR name);

// Draws the icon over the box, each pixel of the box taking the icon's pixel at the same
// relative place, as a caption shows a big icon at the small size. False for a handle that is
// no icon or a DC without pixels.
bool draw_icon_in(HDC dc, HICON icon, const RECT& box);

}  // namespace win32
