/*
 * Draws pixels, fills, frames, lines and edges onto the canvas behind a DC. The exported functions
 * look up the canvas, and mostly the DeviceContext too, then hand over to the helpers at the top,
 * failing when a lookup finds nothing. Painting takes one of two routes: fill_with and solid
 * replace the destination outright, while stroke and mix_fill go through the DC's mix mode. LineTo
 * also changes the DC, whose current position it reads as the start and then moves to the end
 * point.
 */
#include <cstdlib>

#include "../exported_call.h"
#include "mix_mode.h"
#include "raster.h"

namespace win32 {
namespace {

// With PATCOPY the pattern alone decides the result, so painting the same pixel twice does no
// harm.
constexpr std::uint8_t patcopy = rop3_of(PATCOPY);

// Puts corners given in either order into left-top, right-bottom form. PatBlt relies on this for
// negative sizes: x 10 with width -4 arrives as 10 and 6 and becomes left 6, right 10.
RECT normalized(int left, int top, int right, int bottom) {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// A brush handle, or a system colour index plus one as window classes give them.
std::optional<Brush> brush_of(HBRUSH handle) {
    // Small values are taken as colours before the object table is asked: COLOR_WINDOW + 1 is 6,
    // which gives GetSysColor(5). Zero falls through to the table lookup, and a handle of another
    // kind gives nullopt.
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    if (value >= 1 && value <= COLOR_MENUBAR + 1) return Brush{GetSysColor(static_cast<int>(value - 1))};
    const Brush* brush = find_kind<Brush>(handle);
    if (!brush) return std::nullopt;
    return *brush;
}

// Returns false, with nothing painted, if the DC, its canvas or the brush can't be resolved. The
// DC's mix mode plays no part here.
bool fill_with(HDC dc, const RECT& rect, HBRUSH handle) {
    const DeviceContext* found = find_dc(dc);
    const auto canvas = canvas_of(dc);
    const auto brush = brush_of(handle);
    if (!found || !canvas || !brush) return false;
    fill_rect(*canvas, rect, Pattern(*brush, *found), patcopy);
    return true;
}

// Goes past the DC's mix mode, unlike stroke, so edge colours land exactly as given.
void solid(const Canvas& canvas, const DeviceContext& dc, const RECT& rect, COLORREF colour) {
    fill_rect(canvas, rect, Pattern(Brush{colour}, dc), patcopy);
}

// Pen strokes meet the destination in the DC's mix mode.
void stroke(const Canvas& canvas, const DeviceContext& dc, const RECT& rect, COLORREF colour) {
    mix_fill(canvas, dc, rect, Pattern(Brush{colour}, dc));
}

// The dots of a pen style along a line; solid styles draw every pixel.
bool pen_draws(int style, int step) {
    // The step counts pixels from the start of the line and each pattern repeats by the modulus.
    // PS_DASHDOT, for example, draws steps 0 to 5, skips 6 and 7, draws 8, skips 9 to 11 and
    // starts again at 12.
    switch (style) {
        case PS_DOT: return step % 2 == 0;
        case PS_DASH: return step % 8 < 6;
        case PS_DASHDOT: return step % 12 < 6 || step % 12 == 8;
        case PS_DASHDOTDOT: return step % 14 < 6 || step % 14 == 8 || step % 14 == 10;
        default: return true;
    }
}

// Bresenham's line without its last point, as the platform draws lines.
void draw_line(const Canvas& canvas, const DeviceContext& dc, POINT from, POINT to) {
    const Pen pen = selected_pen(dc);
    if (pen.style == PS_NULL) return;
    const int dx = std::abs(to.x - from.x);
    // dy is kept negative so that one error term serves both axes. From (0,0) to (4,2), dx is 4,
    // dy is -2 and the error starts at 2; the points drawn are (0,0), (1,1), (2,1) and (3,2).
    // Equal end points draw nothing.
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    // Centres the square pen on the point. Width 3 covers one pixel either side; an even width
    // puts its extra pixel right and below, so width 2 covers x and x + 1.
    const int half = (pen.width - 1) / 2;
    int error = dx + dy;
    for (int step = 0; from.x != to.x || from.y != to.y; ++step) {
        if (pen_draws(pen.style, step)) {
            stroke(canvas, dc, {from.x - half, from.y - half, from.x - half + pen.width, from.y - half + pen.width},
                   pen.color);
        }
        // Both tests must use the error from before this step, hence the copy. When both pass, the
        // line moves diagonally.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            from.x += sx;
        }
        if (doubled <= dx) {
            error += dx;
            from.y += sy;
        }
    }
}

// Holds system colour indices, not COLORREFs; draw_ring looks them up.
struct EdgeColours {
    int top_left;
    int bottom_right;
};

// Draws a ring one pixel thick, just on the sides whose BF_ bits are set. Bottom and right come
// last, so the top-right and bottom-left corner pixels end up in the dark colour when both of
// their sides are drawn.
void draw_ring(const Canvas& canvas, const DeviceContext& dc, const RECT& rect, UINT sides, EdgeColours colours) {
    const COLORREF light = GetSysColor(colours.top_left);
    const COLORREF dark = GetSysColor(colours.bottom_right);
    if (sides & BF_TOP) solid(canvas, dc, {rect.left, rect.top, rect.right, rect.top + 1}, light);
    if (sides & BF_LEFT) solid(canvas, dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, light);
    if (sides & BF_BOTTOM) solid(canvas, dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, dark);
    if (sides & BF_RIGHT) solid(canvas, dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, dark);
}

// The tests run in order of precedence: BF_MONO beats BF_FLAT, and both beat the sunken or raised
// choice. EDGE_ETCHED pairs a sunken outer ring with a raised inner one, so the shadow and
// highlight swap places between the rings and look like a groove.
EdgeColours outer_colours(UINT edge, UINT flags) {
    if (flags & BF_MONO) return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    if (flags & BF_FLAT) return {COLOR_BTNSHADOW, COLOR_BTNSHADOW};
    if (edge & BDR_SUNKENOUTER) return {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
    return {COLOR_3DLIGHT, COLOR_3DDKSHADOW};
}

EdgeColours inner_colours(UINT edge, UINT flags) {
    if (flags & BF_MONO) return {COLOR_WINDOW, COLOR_WINDOW};
    if (flags & BF_FLAT) return {COLOR_BTNFACE, COLOR_BTNFACE};
    if (edge & BDR_SUNKENINNER) return {COLOR_3DDKSHADOW, COLOR_3DLIGHT};
    return {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
}

// Moves in just the sides that draw_ring painted. {0,0,10,10} with BF_LEFT and BF_TOP becomes
// {1,1,10,10}.
RECT inset(const RECT& rect, UINT sides) {
    return {rect.left + (sides & BF_LEFT ? 1 : 0), rect.top + (sides & BF_TOP ? 1 : 0),
            rect.right - (sides & BF_RIGHT ? 1 : 0), rect.bottom - (sides & BF_BOTTOM ? 1 : 0)};
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" COLORREF GetPixel(HDC dc, int x, int y) {
    return exported_call("GetPixel", COLORREF{CLR_INVALID}, [&]() -> COLORREF {
        const auto canvas = win32::canvas_of(dc);
        if (!canvas) return CLR_INVALID;
        // The canvas origin turns DC coordinates into buffer coordinates; contains and at both
        // expect the latter.
        x += canvas->origin.x;
        y += canvas->origin.y;
        if (!canvas->contains(x, y)) return CLR_INVALID;
        return win32::to_colorref(canvas->buffer->at(x, y));
    });
}

extern "C" COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    return exported_call("SetPixel", COLORREF{CLR_INVALID}, [&]() -> COLORREF {
        const auto canvas = win32::canvas_of(dc);
        if (!canvas || !canvas->contains(x + canvas->origin.x, y + canvas->origin.y)) return CLR_INVALID;
        // plot takes the DC coordinates without the origin added, unlike contains above and at
        // below.
        win32::plot(*canvas, x, y, win32::to_pixel(color));
        // Reads the pixel back rather than echoing color, so the caller learns what the buffer
        // really holds.
        return win32::to_colorref(canvas->buffer->at(x + canvas->origin.x, y + canvas->origin.y));
    });
}

extern "C" int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    return exported_call("FillRect", 0, [&] { return rect && win32::fill_with(dc, *rect, brush) ? 1 : 0; });
}

extern "C" int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    return exported_call("FrameRect", 0, [&] {
        // An empty rectangle must stop here, because the one-pixel strips below would still have
        // an area and be painted outside it.
        if (!rect || win32::is_empty(*rect)) return 0;
        const RECT& r = *rect;
        // The strips overlap at the corners, which is harmless as fill_with replaces pixels. The
        // chain stops at the first strip that fails.
        const bool drawn = win32::fill_with(dc, {r.left, r.top, r.right, r.top + 1}, brush) &&
                           win32::fill_with(dc, {r.left, r.bottom - 1, r.right, r.bottom}, brush) &&
                           win32::fill_with(dc, {r.left, r.top, r.left + 1, r.bottom}, brush) &&
                           win32::fill_with(dc, {r.right - 1, r.top, r.right, r.bottom}, brush);
        return drawn ? 1 : 0;
    });
}

extern "C" BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return exported_call("Rectangle", FALSE, [&] {
        const win32::DeviceContext* found = win32::find_dc(dc);
        const auto canvas = win32::canvas_of(dc);
        if (!found || !canvas) return FALSE;
        const RECT rect = win32::normalized(left, top, right, bottom);
        const win32::Pen pen = win32::selected_pen(*found);
        // A frame of 0 stands for no pen. For {0,0,10,10}, a pen of width 1 leaves {1,1,9,9} for
        // the brush, and no pen leaves {0,0,9,9}. Keeping the brush off the frame stops a mix mode
        // from combining pen and brush.
        const int frame = pen.style == PS_NULL ? 0 : pen.width;
        // Without a pen the platform leaves the last column and row alone.
        const RECT inside = frame ? RECT{rect.left + frame, rect.top + frame, rect.right - frame, rect.bottom - frame}
                                  : RECT{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
        win32::mix_fill(*canvas, *found, inside, win32::Pattern(win32::selected_brush(*found), *found));
        if (!frame) return TRUE;
        const RECT& r = rect;
        // The sides share no pixel, so a mix mode meets each frame pixel once.
        for (const RECT side : {RECT{r.left, r.top, r.right, r.top + frame}, RECT{r.left, r.bottom - frame, r.right, r.bottom},
                                RECT{r.left, r.top + frame, r.left + frame, r.bottom - frame},
                                RECT{r.right - frame, r.top + frame, r.right, r.bottom - frame}}) {
            win32::stroke(*canvas, *found, side, pen.color);
        }
        return TRUE;
    });
}

extern "C" BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    return exported_call("PatBlt", FALSE, [&] {
        const win32::DeviceContext* found = win32::find_dc(dc);
        const auto canvas = win32::canvas_of(dc);
        const std::uint8_t rop3 = win32::rop3_of(rop);
        // There is no source bitmap here, so a raster operation that reads one is refused.
        if (!found || !canvas || win32::uses_source(rop3)) return FALSE;
        win32::fill_rect(*canvas, win32::normalized(x, y, x + width, y + height),
                         win32::Pattern(win32::selected_brush(*found), *found), rop3);
        return TRUE;
    });
}

extern "C" BOOL LineTo(HDC dc, int x, int y) {
    return exported_call("LineTo", FALSE, [&] {
        win32::DeviceContext* found = win32::find_dc(dc);
        const auto canvas = win32::canvas_of(dc);
        if (!found || !canvas) return FALSE;
        win32::draw_line(*canvas, *found, found->state.position, {x, y});
        // The position moves even if a PS_NULL pen drew nothing. Since draw_line leaves out the
        // end point, a following LineTo starts by drawing it, and joined segments don't hit the
        // joint twice.
        found->state.position = {x, y};
        return TRUE;
    });
}

extern "C" BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) {
    return exported_call("DrawEdge", FALSE, [&] {
        const win32::DeviceContext* found = win32::find_dc(dc);
        const auto canvas = win32::canvas_of(dc);
        if (!found || !canvas || !rect) return FALSE;
        // Works on a copy, which shrinks after each ring; the caller's rectangle changes only
        // under BF_ADJUST. EDGE_RAISED with BF_RECT on {0,0,20,10} leaves {2,2,18,8} for the
        // middle.
        RECT inner = *rect;
        if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
            win32::draw_ring(*canvas, *found, inner, flags, win32::outer_colours(edge, flags));
            inner = win32::inset(inner, flags);
        }
        if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
            win32::draw_ring(*canvas, *found, inner, flags, win32::inner_colours(edge, flags));
            inner = win32::inset(inner, flags);
        }
        if (flags & BF_MIDDLE) {
            win32::solid(*canvas, *found, inner, GetSysColor(flags & BF_MONO ? COLOR_WINDOW : COLOR_BTNFACE));
        }
        if (flags & BF_ADJUST) *rect = inner;
        return TRUE;
    });
}

// Every other pixel of the frame is inverted, so a second call takes the frame away.
extern "C" BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    return exported_call("DrawFocusRect", FALSE, [&] {
        const auto canvas = win32::canvas_of(dc);
        if (!canvas || !rect || win32::is_empty(*rect)) return FALSE;
        const RECT& r = *rect;
        for (int x = r.left; x < r.right; ++x) {
            if (((x + r.top) & 1) == 0) win32::invert_pixel(*canvas, x, r.top);
            // In a rectangle one row high, top and bottom are the same row, and inverting it again
            // would erase the dots.
            if (r.bottom - 1 > r.top && ((x + r.bottom - 1) & 1) == 0) win32::invert_pixel(*canvas, x, r.bottom - 1);
        }
        // The corners belong to the rows above, so the columns leave them out; inverting a corner
        // twice would undo it.
        for (int y = r.top + 1; y < r.bottom - 1; ++y) {
            if (((r.left + y) & 1) == 0) win32::invert_pixel(*canvas, r.left, y);
            if (r.right - 1 > r.left && ((r.right - 1 + y) & 1) == 0) win32::invert_pixel(*canvas, r.right - 1, y);
        }
        return TRUE;
    });
}
