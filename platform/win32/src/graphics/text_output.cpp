/*
 * Draws and measures text for a DC, creates fonts, and holds the scaling helper MulDiv. The wide
 * and narrow entry points turn their arguments into one UTF-16 form and meet in shared helpers,
 * which find the DC, take its selected font and work on code points. Drawing settles background,
 * clip, width and alignment in that order before the line is painted.
 */
#include <climits>
#include <cstring>
#include <string>

#include <text/utf.h>

#include "../exported_call.h"
#include "gdi_objects.h"
#include "raster.h"
#include "text_painter.h"

namespace win32 {
namespace {

// A negative length means the text runs to its terminator; null text becomes an empty view.
std::u16string_view counted(LPCWSTR text, int length) {
    if (!text) return {};
    return length < 0 ? std::u16string_view(text) : std::u16string_view(text, static_cast<std::size_t>(length));
}

// Narrow text is read as UTF-8, and the length counts its bytes, not characters.
std::u16string widened(LPCSTR text, int length) {
    if (!text) return {};
    return text::utf8_to_utf16(length < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(length)));
}

bool text_out(HDC dc, int x, int y, UINT options, const RECT* rect, std::u16string_view text, const INT* widths) {
    DeviceContext* found = find_dc(dc);
    auto canvas = canvas_of(dc);
    if (!found || !canvas) return false;
    // The background goes down before the text, since filling later would cover the glyphs.
    if (rect && (options & ETO_OPAQUE)) {
        fill_rect(*canvas, *rect, Pattern(Brush{found->state.background}, *found), rop3_of(PATCOPY));
    }
    if (rect && (options & ETO_CLIPPED)) {
        // The rectangle is logical while the clip is in buffer coordinates, so the canvas origin
        // is added first: a left edge of 10 with an origin of 20 clips at 30. Only this call's
        // canvas is narrowed.
        const RECT shifted{rect->left + canvas->origin.x, rect->top + canvas->origin.y, rect->right + canvas->origin.x,
                           rect->bottom + canvas->origin.y};
        canvas->clip = intersect(canvas->clip, shifted);
    }
    RenderedFont& font = selected_font(*found);
    const std::u32string points = code_points(text);
    int width = 0;
    for (std::size_t each = 0; each < points.size(); ++each) {
        // Caller-supplied widths replace the font's advances, so alignment and the final position
        // follow the caller's spacing.
        width += widths ? widths[each] : font.glyph(points[each]).advance;
    }
    const UINT align = found->state.text_align;
    const bool update = align & TA_UPDATECP;
    // With TA_UPDATECP the current position replaces the x and y passed in.
    if (update) {
        x = found->state.position.x;
        y = found->state.position.y;
    }
    // TA_CENTER contains the bit of TA_RIGHT, so the full mask is compared first; testing TA_RIGHT
    // earlier would treat centred text as right-aligned. TA_BASELINE and TA_BOTTOM overlap in the
    // same way below.
    if ((align & TA_CENTER) == TA_CENTER) {
        x -= width / 2;
    } else if (align & TA_RIGHT) {
        x -= width;
    }
    if ((align & TA_BASELINE) == TA_BASELINE) {
        y -= font.metrics().tmAscent;
    } else if (align & TA_BOTTOM) {
        y -= font.metrics().tmHeight;
    }
    paint_text_line(*canvas, *found, font, {x, y}, points, widths, -1);
    // By now x is the left edge of the text. Text 30 wide placed at 100 leaves the position at 130
    // when left-aligned, and at 70 when right-aligned.
    if (update) found->state.position.x = (align & TA_RIGHT) ? x : x + width;
    return true;
}

bool text_extent(HDC dc, std::u16string_view text, LPSIZE size) {
    const DeviceContext* found = find_dc(dc);
    if (!found || !size) return false;
    RenderedFont& font = selected_font(*found);
    // The height is the font's, whatever the text holds, so even an empty string reports a full
    // line.
    size->cx = text_width(font, code_points(text));
    size->cy = font.metrics().tmHeight;
    return true;
}

// Points into the selected font's own metrics instead of a copy, so both callers copy the values
// out at once.
const TEXTMETRICW* metrics_of(HDC dc) {
    const DeviceContext* found = find_dc(dc);
    return found ? &selected_font(*found).metrics() : nullptr;
}

// Codes that do not fit in a byte become 0xFF: 0x41 stays as it is, 0x20AC turns into 0xFF.
BYTE narrow_char(WCHAR code) { return static_cast<BYTE>(code < 0x100 ? code : 0xFF); }

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" HFONT CreateFontIndirectW(const LOGFONTW* font) {
    return exported_call("CreateFontIndirectW", HFONT{}, [&]() -> HFONT {
        if (!font) return nullptr;
        return win32::add_kind<HFONT>(win32::Font{*font});
    });
}

extern "C" HFONT CreateFontIndirectA(const LOGFONTA* font) {
    return exported_call("CreateFontIndirectA", HFONT{}, [&]() -> HFONT {
        if (!font) return nullptr;
        // Widened first, so fonts from either entry point are stored in the same form.
        return win32::add_kind<HFONT>(win32::Font{win32::to_wide(*font)});
    });
}

extern "C" BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int length) {
    return exported_call("TextOutW", FALSE, [&] {
        // A negative length is clamped to zero and draws nothing; passed on unchanged, it would
        // make counted read up to the terminator.
        return win32::text_out(dc, x, y, 0, nullptr, win32::counted(text, length < 0 ? 0 : length), nullptr) ? TRUE
                                                                                                              : FALSE;
    });
}

extern "C" BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length,
                            const INT* widths) {
    return exported_call("ExtTextOutW", FALSE, [&] {
        // The cast turns a length of 0xFFFFFFFF into -1, which counted takes as running to the
        // terminator.
        return win32::text_out(dc, x, y, options, rect, win32::counted(text, static_cast<int>(length)), widths) ? TRUE
                                                                                                                  : FALSE;
    });
}

// Widths, when given, count one per UTF-16 unit of the converted text.
extern "C" BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                            const INT* widths) {
    return exported_call("ExtTextOutA", FALSE, [&] {
        const std::u16string wide = win32::widened(text, static_cast<int>(length));
        return win32::text_out(dc, x, y, options, rect, wide, widths) ? TRUE : FALSE;
    });
}

extern "C" BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics) {
    return exported_call("GetTextMetricsW", FALSE, [&] {
        const TEXTMETRICW* found = win32::metrics_of(dc);
        if (!found || !metrics) return FALSE;
        *metrics = *found;
        return TRUE;
    });
}

extern "C" BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics) {
    return exported_call("GetTextMetricsA", FALSE, [&] {
        const TEXTMETRICW* found = win32::metrics_of(dc);
        if (!found || !metrics) return FALSE;
        // The two structures share their layout up to tmFirstChar. From there the wide one holds
        // two-byte characters and the narrow one single bytes, so the remaining fields are copied
        // one by one.
        std::memcpy(metrics, found, offsetof(TEXTMETRICW, tmFirstChar));
        metrics->tmFirstChar = win32::narrow_char(found->tmFirstChar);
        metrics->tmLastChar = win32::narrow_char(found->tmLastChar);
        metrics->tmDefaultChar = win32::narrow_char(found->tmDefaultChar);
        metrics->tmBreakChar = win32::narrow_char(found->tmBreakChar);
        metrics->tmItalic = found->tmItalic;
        metrics->tmUnderlined = found->tmUnderlined;
        metrics->tmStruckOut = found->tmStruckOut;
        metrics->tmPitchAndFamily = found->tmPitchAndFamily;
        metrics->tmCharSet = found->tmCharSet;
        return TRUE;
    });
}

extern "C" BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) {
    return exported_call("GetTextExtentPoint32W", FALSE, [&] {
        return win32::text_extent(dc, win32::counted(text, length < 0 ? 0 : length), size) ? TRUE : FALSE;
    });
}

extern "C" BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
    return exported_call("GetTextExtentPoint32A", FALSE, [&] {
        return win32::text_extent(dc, win32::widened(text, length < 0 ? 0 : length), size) ? TRUE : FALSE;
    });
}

// Rounds half away from zero; a zero divisor or a result outside int answers -1.
extern "C" int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    // Widened before multiplying, because the product of two ints can exceed int but fits in 64
    // bits.
    const long long product = static_cast<long long>(number) * numerator;
    // Adding half the divisor before dividing does the rounding, on absolute values so that both
    // signs round alike: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 gives -3 once the sign is
    // restored.
    const long long magnitude = (std::llabs(product) + std::llabs(static_cast<long long>(denominator)) / 2) /
                                std::llabs(static_cast<long long>(denominator));
    const long long result = (product < 0) != (denominator < 0) ? -magnitude : magnitude;
    return result > INT_MAX || result < INT_MIN ? -1 : static_cast<int>(result);
}
