/*
 * Works out where the parts of a date and time picker stand and paints them: a check box on the
 * left, the pieces of the date in a row, and a button at the right end. Painting and mouse clicks
 * both take their positions from layout_picker, so what is drawn and what is hit agree. Parts and
 * rectangles are matched by index, which holds because both come from format_parts with the same
 * state.
 */
#include <windows.h>

#include <commctrl.h>

#include "arrow_glyph.h"
#include "control_paint.h"
#include "date_time_picker_state.h"

namespace win32 {
namespace {

constexpr int check_size = 13;
constexpr int margin = 2;
constexpr int button_width = 16;

// Every bit of the style must be set; a test for any bit would take a picker with just DTS_UPDOWN
// for a time picker.
bool has_style(HWND picker, LONG style) { return (GetWindowLongW(picker, GWL_STYLE) & style) == style; }

// The time style shares its low bit with DTS_UPDOWN, as the platform's does.
std::u16string default_format(HWND picker) {
    if (has_style(picker, DTS_TIMEFORMAT)) return u"HH:mm:ss";
    // The century style contains the long style's bit, so both bits are masked out and compared;
    // testing the long bit alone would match the century style too.
    if ((GetWindowLongW(picker, GWL_STYLE) & DTS_SHORTDATECENTURYFORMAT) == DTS_LONGDATEFORMAT) {
        return u"dddd, MMMM dd, yyyy";
    }
    return u"yyyy-MM-dd";
}

void draw_check(HDC dc, RECT box, bool checked) {
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT);
    if (!checked) return;
    const HBRUSH ink = GetSysColorBrush(COLOR_WINDOWTEXT);
    // Each column is two pixels high. At x 3, 4 and 5 y is 8, 9 and 8, so the corner is at x 4,
    // and the stroke ends at x 9 with y 4, inside the box of 13.
    for (int x = 3; x < 10; ++x) {
        const int y = x < 5 ? 5 + x : 13 - x;  // down to the corner, then up to the right
        const RECT dot{box.left + x, box.top + y - 2, box.left + x + 1, box.top + y};
        FillRect(dc, &dot, ink);
    }
}

void draw_button(HWND picker, HDC dc, RECT button) {
    const HBRUSH ink = GetSysColorBrush(IsWindowEnabled(picker) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    if (!has_style(picker, DTS_UPDOWN)) {
        draw_arrow_button(dc, button, ArrowDirection::down, ink);
        return;
    }
    const int middle = (button.top + button.bottom) / 2;
    for (const bool up : {true, false}) {
        const RECT half = up ? RECT{button.left, button.top, button.right, middle}
                             : RECT{button.left, middle, button.right, button.bottom};
        draw_arrow_button(dc, half, up ? ArrowDirection::up : ArrowDirection::down, ink);
    }
}

}  // namespace

std::vector<FormatPart> format_parts(HWND picker, const DateTimePickerState& state) {
    // A default format is a temporary string that lives until parse_format returns; the parts own
    // their text, so none of them refers to it afterwards.
    return parse_format(state.format ? *state.format : default_format(picker));
}

PickerLayout layout_picker(HWND picker, const DateTimePickerState& state) {
    RECT client;
    GetClientRect(picker, &client);
    PickerLayout layout;
    int x = margin;
    if (has_style(picker, DTS_SHOWNONE)) {
        // In a client area 23 high the box starts at 5. It spans 2 to 15 across, and the first
        // part then starts at 19, or at 2 without the box.
        const int top = (client.bottom - check_size) / 2;
        layout.check = {x, top, x + check_size, top + check_size};
        x += check_size + margin * 2;
    }
    const HDC dc = GetDC(picker);
    // The widths are right only when measured in the font that paint_picker draws with.
    if (state.look.font) SelectObject(dc, state.look.font);
    for (const FormatPart& part : format_parts(picker, state)) {
        const std::u16string text = render_part(part, state.date);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        // Each part is as wide as its present text, so a longer month name moves all parts after
        // it, and a layout is good only for the date it was made from.
        layout.parts.push_back({x, client.top, x + size.cx, client.bottom});
        x += size.cx;
    }
    ReleaseDC(picker, dc);
    layout.button = {client.right - button_width, client.top, client.right, client.bottom};
    return layout;
}

void paint_picker(HWND picker, const DateTimePickerState& state, HDC dc) {
    RECT client;
    GetClientRect(picker, &client);
    const bool enabled = IsWindowEnabled(picker) != FALSE;
    FillRect(dc, &client,
             parent_brush(picker, dc, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                          enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    const PickerLayout layout = layout_picker(picker, state);
    if (has_style(picker, DTS_SHOWNONE)) draw_check(dc, layout.check, state.checked);
    if (state.look.font) SelectObject(dc, state.look.font);
    SetBkMode(dc, TRANSPARENT);
    // Read before the loop changes the DC's text colour, so it keeps a colour the parent set while
    // answering the WM_CTLCOLOR message.
    const COLORREF text_colour = enabled && state.checked ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    const std::vector<FormatPart> parts = format_parts(picker, state);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        RECT rect = layout.parts[i];
        const bool highlighted = state.focused && state.checked && static_cast<int>(i) == state.field;
        if (highlighted) FillRect(dc, &rect, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_colour);
        const std::u16string text = render_part(parts[i], state.date);
        // DT_NOPREFIX shows an ampersand in the format's literal text as it is instead of
        // underlining the next letter.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // Drawn last, so the button covers parts too long for the space; clicks test the button before
    // the parts as well.
    draw_button(picker, dc, layout.button);
}

}  // namespace win32
