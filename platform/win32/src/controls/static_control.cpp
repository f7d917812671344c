/*
 * Window procedure of the static control, which shows text, a filled or framed area, an etched
 * line or whatever its parent draws. The window style decides nearly everything and is read again
 * for each message, so a style change takes effect at the next paint without any bookkeeping. The
 * kept state supplies only the look, such as the font. Mouse clicks matter only with SS_NOTIFY,
 * which both lets them hit the control and passes them on to the parent.
 */
#include <windows.h>

#include <optional>

#include "../lasting_state.h"
#include "control_classes.h"
#include "control_look.h"
#include "control_paint.h"
#include "control_states.h"
#include "parent_notice.h"

namespace win32 {
namespace {

struct StaticState {
    ControlLook look;
};

ControlStates<StaticState>& states() {
    static ControlStates<StaticState>& statics = lasting_state<ControlStates<StaticState>>();
    return statics;
}

LONG style_of(HWND window) { return GetWindowLongW(window, GWL_STYLE); }

// The type is a value in the low five bits, read live.
LONG static_type(HWND window) { return style_of(window) & SS_TYPEMASK; }

bool notifies(HWND window) { return (style_of(window) & SS_NOTIFY) != 0; }

// Text types draw their text; the others are filled or framed areas.
std::optional<UINT> text_format(LONG type) {
    // These types are whole numbers rather than flags, so they are compared for equality. A type
    // without text gives no format, which ends painting before the text step.
    switch (type) {
        case SS_LEFT: return DT_LEFT | DT_WORDBREAK;
        case SS_CENTER: return DT_CENTER | DT_WORDBREAK;
        case SS_RIGHT: return DT_RIGHT | DT_WORDBREAK;
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP: return DT_LEFT | DT_SINGLELINE;
        default: return std::nullopt;
    }
}

std::optional<int> fill_colour(LONG type) {
    switch (type) {
        case SS_BLACKRECT: return COLOR_WINDOWFRAME;
        case SS_GRAYRECT: return COLOR_BTNSHADOW;
        case SS_WHITERECT: return COLOR_WINDOW;
        default: return std::nullopt;
    }
}

std::optional<int> frame_colour(LONG type) {
    switch (type) {
        case SS_BLACKFRAME: return COLOR_WINDOWFRAME;
        case SS_GRAYFRAME: return COLOR_BTNSHADOW;
        case SS_WHITEFRAME: return COLOR_WINDOW;
        default: return std::nullopt;
    }
}

void paint(HWND window, const StaticState& state, HDC dc) {
    const LONG type = static_type(window);
    // The parent draws the whole control, so not even the background is filled first.
    if (type == SS_OWNERDRAW) {
        send_draw_item(window, ODT_STATIC, 0, dc);
        return;
    }
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, parent_brush(window, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE));
    // BF_ADJUST shrinks the rectangle by the edge just drawn, so the fills, frames and text that
    // follow stay inside it.
    if (style_of(window) & SS_SUNKEN) {
        DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    }
    if (const auto colour = fill_colour(type)) FillRect(dc, &client, GetSysColorBrush(*colour));
    if (const auto colour = frame_colour(type)) FrameRect(dc, &client, GetSysColorBrush(*colour));
    // A horizontal or vertical etched line is just the top or left side of an etched frame.
    if (type == SS_ETCHEDHORZ || type == SS_ETCHEDVERT || type == SS_ETCHEDFRAME) {
        const UINT sides = type == SS_ETCHEDHORZ ? BF_TOP : type == SS_ETCHEDVERT ? BF_LEFT : BF_RECT;
        DrawEdge(dc, &client, EDGE_ETCHED, sides);
    }
    const auto format = text_format(type);
    if (!format) return;
    if (state.look.font) SelectObject(dc, state.look.font);
    // Without SS_NOPREFIX an ampersand in the text marks the next letter as a mnemonic instead of
    // being drawn.
    const UINT prefix = (style_of(window) & SS_NOPREFIX) ? DT_NOPREFIX : 0u;
    draw_control_text(window, dc, client, *format | prefix);
}

std::optional<LRESULT> handle(HWND window, StaticState& state, UINT message) {
    switch (message) {
        // Clicks go to the window below unless the parent wants to hear of them.
        case WM_NCHITTEST: return notifies(window) ? HTCLIENT : HTTRANSPARENT;
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_LBUTTONDOWN:
            if (notifies(window)) notify_parent(window, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (notifies(window)) notify_parent(window, STN_DBLCLK);
            return 0;
        case WM_PAINT: paint_control(window, state.look.redraw, [&](HDC dc) { paint(window, state, dc); }); return 0;
        // No value means the message isn't handled here, unlike a result of 0, and leaves it to
        // dispatch_to_control.
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK static_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](StaticState& state) { return handle(window, state, message); });
}

}  // namespace win32
