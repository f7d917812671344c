/*
 * Turns a face name, point size and style bits into a GDI font, and can hand that font to a
 * window. Each function builds on the one before it.
 */
#include "loomrun/drawing.h"

#include <gdi/owners.h>

#include <string_view>

void fill_logfont(LOGFONTW* font, const char16_t* face, int points, int style) {
    if (font == nullptr) return;
    *font = LOGFONTW{};
    // Stopping one short leaves the last, zeroed element as the terminator of a long name.
    if (face != nullptr) std::u16string_view(face).copy(font->lfFaceName, LF_FACESIZE - 1);
    // A negative height means character height without internal leading: 9 points at 96 dots per
    // inch give -12.
    font->lfHeight = -MulDiv(points, GetDeviceCaps(gdi::WindowDc().get(), LOGPIXELSY), 72);
    font->lfWeight = style & font_style_bold ? FW_BOLD : FW_NORMAL;
    font->lfItalic = (style & font_style_italic) != 0;
    font->lfUnderline = (style & font_style_underline) != 0;
    font->lfStrikeOut = (style & font_style_strikeout) != 0;
}

gdi::OwnedFont font_from_style(const char16_t* face, int points, int style) {
    LOGFONTW font;
    fill_logfont(&font, face, points, style);
    return gdi::OwnedFont(CreateFontIndirectW(&font));
}

gdi::OwnedFont set_window_font(HWND window, const char16_t* face, int points, int style) {
    gdi::OwnedFont font = font_from_style(face, points, style);
    // The window does not take ownership, so the caller must keep the returned font alive while
    // the window uses it.
    if (font != nullptr) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    return font;
}
