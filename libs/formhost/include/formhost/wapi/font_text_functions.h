/*
 * Forwards font creation, text output and text measuring to the wide GDI and USER calls. Drawing
 * and measuring both use the font selected in the DC, so a size is valid only for the font
 * selected when it was taken.
 */
#pragma once

#include <windows.h>

// Fonts and the text drawn and measured in them.
class FontTextFunctions {
public:
    // The caller owns the font and frees it with DeleteObject once no DC has it selected.
    HFONT create_font_indirect(const LOGFONTW* font) const { return CreateFontIndirectW(font); }
    // The length counts UTF-16 units, not bytes, and the text need not end in a null.
    BOOL text_out(HDC dc, int x, int y, LPCWSTR text, int length) const { return TextOutW(dc, x, y, text, length); }
    BOOL ext_text_out(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length,
                      const INT* widths) const {
        return ExtTextOutW(dc, x, y, options, rect, text, length, widths);
    }
    // A length of -1 means null-terminated text. With DT_CALCRECT nothing is drawn and the
    // rectangle is resized to fit instead.
    int draw_text(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format) const {
        return DrawTextW(dc, text, length, rect, format);
    }
    BOOL get_text_metrics(HDC dc, LPTEXTMETRICW metrics) const { return GetTextMetricsW(dc, metrics); }
    BOOL get_text_extent_point32(HDC dc, LPCWSTR text, int length, LPSIZE size) const {
        return GetTextExtentPoint32W(dc, text, length, size);
    }
    COLORREF set_text_color(HDC dc, COLORREF colour) const { return SetTextColor(dc, colour); }
    COLORREF get_text_color(HDC dc) const { return GetTextColor(dc); }
    UINT set_text_align(HDC dc, UINT align) const { return SetTextAlign(dc, align); }
    UINT get_text_align(HDC dc) const { return GetTextAlign(dc); }
    // The count is the buffer's size in characters, with room for the null.
    int get_text_face(HDC dc, int count, LPWSTR name) const { return GetTextFaceW(dc, count, name); }
};
