// GetHFont and GetTextSize: fonts by points on the screen, and the room a text takes.
#include "loomkit.h"

#include <gdi/owners.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr int points_per_inch = 72;

// Callers' flags count by their low byte alone: 0x100 reads as off, 0x101 as 1.
BYTE low_byte(int flag) { return static_cast<BYTE>(flag & 0xFF); }

}  // namespace

extern "C" HFONT GetHFont(const char* face, int points, int bold, int italic, int underline, int strikeout) {
    LOGFONTA font{};
    // The copy stops at 31 characters and the struct starts zeroed, so a longer face still ends in
    // a null.
    if (face != nullptr) std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    const gdi::WindowDc screen;
    // A negative height asks for character height without internal leading. At 96 pixels an inch,
    // 12 points give 12 * 96 / 72 = 16, stored as -16.
    font.lfHeight = -MulDiv(points, GetDeviceCaps(screen.get(), LOGPIXELSY), points_per_inch);
    font.lfWeight = low_byte(bold) != 0 ? FW_BOLD : FW_NORMAL;
    font.lfItalic = low_byte(italic);
    font.lfUnderline = low_byte(underline);
    font.lfStrikeOut = low_byte(strikeout);
    return CreateFontIndirectA(&font);
}

extern "C" DWORD GetTextSize(HWND window, HDC dc, const char* text) {
    const auto font = reinterpret_cast<HFONT>(static_cast<std::uintptr_t>(SendMessageW(window, WM_GETFONT, 0, 0)));
    // A window that answers no font is measured in whatever font the DC already holds.
    const HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const char* shown = text != nullptr ? text : "";
    SIZE extent{};
    GetTextExtentPoint32A(dc, shown, static_cast<int>(std::strlen(shown)), &extent);
    const LONG width = extent.cx + (metrics.tmAveCharWidth + metrics.tmMaxCharWidth) / 2;
    const LONG height = metrics.tmHeight + metrics.tmDescent;
    if (previous != nullptr && previous != font) SelectObject(dc, previous);
    // Width goes in the low word and height in the high one, each cut to 16 bits.
    return static_cast<DWORD>(MAKELONG(width, height));
}
