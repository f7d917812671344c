#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace win32 {

// What every control keeps for its looks: the WM_SETFONT font and the WM_SETREDRAW switch.
struct ControlLook {
    HFONT font = nullptr;
    bool redraw = true;
};

// Answers the messages every control treats alike (font, redraw, enable, text, erasing);
// nothing for the others.
std::optional<LRESULT> handle_look_message(HWND control, ControlLook& look, UINT message, WPARAM wparam, LPARAM lparam);

std::u16string control_text(HWND control);

// The height of a line in the control's WM_SETFONT font.
int line_height(HWND control, const ControlLook& look);

// Sends WM_DRAWITEM for the whole control to its parent.
void send_draw_item(HWND control, UINT control_type, UINT item_state, HDC dc);

// Draws the control's text in the DC's text colour, greyed when the control is disabled.
void draw_control_text(HWND control, HDC dc, RECT rect, UINT format);

}  // namespace win32
