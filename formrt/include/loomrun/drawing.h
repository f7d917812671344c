#pragma once

// Free functions the runtime's windows share. They hold no state; a null rectangle, font
// description or text does nothing.

#include <gdi/owners.h>

#include <windows.h>

// Font style bits of the form base.
constexpr int font_style_bold = 1;
constexpr int font_style_italic = 2;
constexpr int font_style_underline = 4;
constexpr int font_style_strikeout = 8;

RECT* rect_from_size(RECT* rect, int x, int y, int width, int height);
// Positive values grow the rectangle on every side, negative ones shrink it.
RECT* rect_inflate(RECT* rect, int dx, int dy);
POINT make_point(int x, int y);

// The face is cut to the 31 characters a description holds; the height follows the screen's
// pixels per inch.
void fill_logfont(LOGFONTW* font, const char16_t* face, int points, int style);
// Holds null when the font cannot be made.
gdi::OwnedFont font_from_style(const char16_t* face, int points, int style);
// Also sends the font to the window, which redraws; the font must outlive the window's use of it.
gdi::OwnedFont set_window_font(HWND window, const char16_t* face, int points, int style);

int pixels_to_dialog_x(int pixels);
int pixels_to_dialog_y(int pixels);

// Centres the window over the reference window along each axis where it is smaller than the
// reference, else over the screen; a null reference means the screen.
void center_window(HWND window, HWND reference);

// Whether the program that loaded the runtime, never the runtime itself, has a resource of
// the type with the id 1.
bool has_own_resource(const char16_t* type);
// Whether the path, which may hold the wildcards * and ?, names at least one file or folder.
bool file_exists(const char16_t* path);
// Whether the name holds a folder: a drive letter, a backslash after its first character, or
// a slash anywhere.
bool path_has_folder(const char16_t* name);
// Upper case in place; null stays null.
char16_t* upper_case(char16_t* text);

// Shortens the text, of at most max - 1 characters, so that it fits width - 4 pixels on the
// device context, ending it with "..."; answers 1 when it did. The buffer holds max + 1
// characters.
int fit_text_ellipsis(HDC dc, char16_t* text, int max, int width);
