/*
 * Holds the behaviour that controls share: font, redraw switch, repainting after changes, and text
 * and owner drawing. Controls reach handle_look_message through dispatch_to_control after their
 * own handler has declined a message, so a control can override any answer here.
 */
#include "control_look.h"

namespace win32 {

std::optional<LRESULT> handle_look_message(HWND control, ControlLook& look, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
    switch (message) {
        case WM_SETFONT:
            look.font = reinterpret_cast<HFONT>(wparam);
            if (lparam) InvalidateRect(control, nullptr, TRUE);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(look.font);
        case WM_SETREDRAW: look.redraw = wparam != 0; return 0;
        case WM_ENABLE: InvalidateRect(control, nullptr, TRUE); return 0;
        case WM_SETTEXT: {
            // The default procedure has to store the new text before the repaint is asked for, and
            // its result is the answer the sender expects.
            const LRESULT result = DefWindowProcW(control, message, wparam, lparam);
            InvalidateRect(control, nullptr, TRUE);
            return result;
        }
        // Painting covers the whole client area, so erasing first would only flicker.
        case WM_ERASEBKGND: return 1;
        default: return std::nullopt;
    }
}

int line_height(HWND control, const ControlLook& look) {
    const HDC dc = GetDC(control);
    // The font is selected only for measuring; the previous one goes back before the DC is
    // released.
    const HGDIOBJ previous = look.font ? SelectObject(dc, look.font) : nullptr;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    if (previous) SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return metrics.tmHeight;
}

std::u16string control_text(HWND control) {
    // The extra unit is for the closing null. For "OK" the buffer has 3 units, GetWindowTextW
    // returns 2 and the text is cut to that.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

void send_draw_item(HWND control, UINT control_type, UINT item_state, HDC dc) {
    DRAWITEMSTRUCT item{};
    item.CtlType = control_type;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
    item.itemAction = ODA_DRAWENTIRE;
    // The disabled flag is added here, so callers pass just their own state bits.
    item.itemState = item_state | (IsWindowEnabled(control) ? 0u : ODS_DISABLED);
    item.hwndItem = control;
    item.hDC = dc;
    GetClientRect(control, &item.rcItem);
    SendMessageW(GetParent(control), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

void draw_control_text(HWND control, HDC dc, RECT rect, UINT format) {
    const std::u16string text = control_text(control);
    if (!IsWindowEnabled(control)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

}  // namespace win32
