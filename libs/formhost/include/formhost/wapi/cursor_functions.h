/*
 * Loads, sets and reads the mouse cursor; a null module loads the system's predefined cursors, and
 * positions are screen coordinates.
 */
#pragma once

#include <windows.h>

// The mouse cursor's shape and place.
class CursorFunctions {
public:
    HCURSOR load_cursor(HINSTANCE module, LPCWSTR name) const { return LoadCursorW(module, name); }
    HCURSOR set_cursor(HCURSOR cursor) const { return SetCursor(cursor); }
    HCURSOR get_cursor() const { return GetCursor(); }
    BOOL get_cursor_pos(LPPOINT point) const { return GetCursorPos(point); }
};
