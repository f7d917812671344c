/*
 * Keeps the table of device contexts and works out where the drawing of each one lands. A DC is
 * made by add_dc, looked up by handle through find_dc on each call, and changed through its
 * DcState, which SaveDC and RestoreDC stack and unstack. Drawing code asks canvas_of for a buffer,
 * an origin and a clip, computed afresh from the window or from the selected bitmap. A bitmap also
 * records the DC that holds it, so selecting, restoring and deleting must keep that mark in step
 * with the state.
 */
#include "device_context.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "../window/geometry.h"
#include "../window/handle_table.h"
#include "gdi_objects.h"
#include "render_target.h"

namespace win32 {
namespace {

HandleTable<DeviceContext>& table() {
    static HandleTable<DeviceContext>& dcs = lasting_state<HandleTable<DeviceContext>>();
    return dcs;
}

RECT offset(RECT rect, POINT by) { return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y}; }

POINT minus(POINT left, POINT right) { return {left.x - right.x, left.y - right.y}; }

// The area of a window DC in buffer coordinates, cut by every ancestor's client area.
std::optional<Canvas> window_canvas(const DeviceContext& dc) {
    // The window is looked up again for each canvas, so a DC whose window is gone yields no canvas
    // instead of a stale area.
    const Window* window = find_window(dc.window);
    if (!window) return std::nullopt;
    const RenderTarget target = render_target();
    Canvas canvas{target.buffer};
    RECT area;
    if (dc.kind == DcKind::whole_window) {
        // The area starts at (0, 0) because the origin already carries the window's place. A
        // window at screen (100, 50) with the target's screen origin at (20, 10) gets the origin
        // (80, 40).
        const RECT on_screen = window_rect_on_screen(dc.window);
        canvas.origin = minus({on_screen.left, on_screen.top}, target.screen_origin);
        area = {0, 0, on_screen.right - on_screen.left, on_screen.bottom - on_screen.top};
    } else {
        canvas.origin = minus(client_origin(dc.window), target.screen_origin);
        area = client_rect(*window);
    }
    // The paint clip is in the DC's coordinates, as the area still is here, so this must come
    // before the shift into the buffer.
    if (dc.paint_clip) area = intersect(area, *dc.paint_clip);
    RECT clip = offset(area, canvas.origin);
    // Each ancestor's client area is moved into buffer coordinates before it cuts the clip. The
    // walk ends at the desktop, at a window without a parent, or at a parent that is no longer
    // found.
    for (HWND parent = window->parent; parent && parent != desktop_window();) {
        const Window* found = find_window(parent);
        if (!found) break;
        clip = intersect(clip, offset(client_rect(*found), minus(client_origin(parent), target.screen_origin)));
        parent = found->parent;
    }
    // This last cut keeps the clip inside the buffer, so a point that passes Canvas::contains is a
    // valid pixel. It also bounds the rows handed to reach_rows.
    canvas.clip = intersect(clip, {0, 0, target.buffer->width, target.buffer->height});
    reach_rows(target, canvas.clip.top, canvas.clip.bottom);
    return canvas;
}

// The canvas points straight at the selected bitmap's own pixels, so it must not be used after
// that bitmap is gone. The clip is the whole bitmap.
std::optional<Canvas> memory_canvas(const DeviceContext& dc) {
    Bitmap* bitmap = find_kind<Bitmap>(dc.state.bitmap);
    if (!bitmap) return std::nullopt;
    PixelBuffer& buffer = bitmap->buffer;
    return Canvas{&buffer, {0, 0}, {0, 0, buffer.width, buffer.height}};
}

// A bitmap lives in one DC at a time; stock bitmaps may be everywhere.
bool attach_bitmap(HDC dc, DcState& state, HBITMAP bitmap) {
    GdiObject* object = find_object(bitmap);
    Bitmap* attached = object ? std::get_if<Bitmap>(&object->value) : nullptr;
    if (!attached) return false;
    if (!object->stock) {
        // Selecting a bitmap again into the DC that already holds it is allowed; one held by
        // another DC is refused before anything changes.
        if (attached->selected_in && attached->selected_in != dc) return false;
        attached->selected_in = dc;
    }
    // The old bitmap becomes free for other DCs. Without the comparison, selecting the same bitmap
    // again would clear the mark set just above.
    if (Bitmap* previous = find_kind<Bitmap>(state.bitmap); previous && previous != attached) previous->selected_in = nullptr;
    state.bitmap = bitmap;
    return true;
}

// The kind of the object picks the slot of the state to replace, and the handle that was there is
// the answer. Null comes back for an unknown DC or object, for a kind without a slot, and for a
// bitmap that is refused or offered to a DC that is not a memory DC.
HGDIOBJ select_object(HDC dc, HGDIOBJ object) {
    DeviceContext* found = find_dc(dc);
    GdiObject* selected = find_object(object);
    if (!found || !selected) return nullptr;
    DcState& state = found->state;
    HGDIOBJ previous = nullptr;
    std::visit(
        [&]<typename Kind>(const Kind&) {
            if constexpr (std::is_same_v<Kind, Brush>) {
                previous = std::exchange(state.brush, static_cast<HBRUSH>(object));
            } else if constexpr (std::is_same_v<Kind, Pen>) {
                previous = std::exchange(state.pen, static_cast<HPEN>(object));
            } else if constexpr (std::is_same_v<Kind, Font>) {
                previous = std::exchange(state.font, static_cast<HFONT>(object));
            } else if (std::is_same_v<Kind, Bitmap> && found->kind == DcKind::memory) {
                // The old handle is read first because attach_bitmap overwrites it on success.
                const HBITMAP old = state.bitmap;
                if (attach_bitmap(dc, state, static_cast<HBITMAP>(object))) previous = old;
            }
        },
        selected->value);
    return previous;
}

// One bitmap, made on first use, serves as the initial bitmap of each memory DC. Marking it as
// stock exempts it from the rule of one DC at a time; otherwise a second memory DC could not
// select it back.
HBITMAP default_bitmap() {
    static const HBITMAP bitmap = [] {
        const HBITMAP made = new_default_bitmap();
        find_object(made)->stock = true;
        return made;
    }();
    return bitmap;
}

}  // namespace

RECT intersect(const RECT& left, const RECT& right) {
    RECT both{std::max(left.left, right.left), std::max(left.top, right.top), std::min(left.right, right.right),
              std::min(left.bottom, right.bottom)};
    // Rectangles that do not meet give all zeros, not inverted edges: {0, 0, 10, 10} and {20, 0,
    // 30, 10} would otherwise give left 20 and right 10.
    if (is_empty(both)) return {};
    return both;
}

// Edges on the right and bottom are exclusive, so equal edges already mean empty, and so do
// inverted ones.
bool is_empty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

// The state starts with stock objects, so drawing has a brush, a pen and a font before anything is
// selected. A window DC keeps a null bitmap, since its pixels come from the render target.
HDC add_dc(DcKind kind, HWND window) {
    auto dc = std::make_unique<DeviceContext>();
    dc->kind = kind;
    dc->window = window;
    dc->state.brush = static_cast<HBRUSH>(stock_object(WHITE_BRUSH));
    dc->state.pen = static_cast<HPEN>(stock_object(BLACK_PEN));
    dc->state.font = static_cast<HFONT>(stock_object(SYSTEM_FONT));
    if (kind == DcKind::memory) dc->state.bitmap = default_bitmap();
    return to_handle<HDC>(table().add(std::move(dc)));
}

// Null for a handle that is not in the table, which callers must test. The pointer is good only
// while the DC exists, so keep the handle rather than the pointer.
DeviceContext* find_dc(HDC dc) { return table().find(handle_value(dc)); }

bool delete_dc(HDC dc) {
    auto removed = table().remove(handle_value(dc));
    if (!removed) return false;
    const auto release = [dc](const DcState& state) {
        // A saved state may name a bitmap that has since been selected into another DC. Comparing
        // the owner with this handle leaves that DC's mark alone.
        if (Bitmap* bitmap = find_kind<Bitmap>(state.bitmap); bitmap && bitmap->selected_in == dc) {
            bitmap->selected_in = nullptr;
        }
    };
    release(removed->state);
    for (const DcState& state : removed->saved) release(state);
    return true;
}

std::optional<Canvas> canvas_of(HDC dc) {
    const DeviceContext* found = find_dc(dc);
    if (!found) return std::nullopt;
    std::optional<Canvas> canvas = found->kind == DcKind::memory ? memory_canvas(*found) : window_canvas(*found);
    if (canvas) {
        // Moving the origin here lets painters add it to logical points directly. With the
        // viewport origin at x 10 and the window origin at x 4, logical x 0 lands 6 pixels further
        // right, while the clip stays put.
        canvas->origin.x += found->state.viewport_origin.x - found->state.window_origin.x;
        canvas->origin.y += found->state.viewport_origin.y - found->state.window_origin.y;
    }
    return canvas;
}

}  // namespace win32

using win32::exported_call;
using win32::find_dc;

extern "C" HDC CreateCompatibleDC(HDC dc) {
    return exported_call("CreateCompatibleDC", HDC{}, [&]() -> HDC {
        // A null DC is accepted, but a handle that is not found fails. Nothing else is taken from
        // the given DC.
        if (dc && !find_dc(dc)) return nullptr;
        return win32::add_dc(win32::DcKind::memory, nullptr);
    });
}

extern "C" BOOL DeleteDC(HDC dc) {
    return exported_call("DeleteDC", FALSE, [&] { return win32::delete_dc(dc) ? TRUE : FALSE; });
}

extern "C" int SaveDC(HDC dc) {
    return exported_call("SaveDC", 0, [&] {
        win32::DeviceContext* found = find_dc(dc);
        if (!found) return 0;
        // The answer is the new depth, so levels count from 1 and 0 is left to mean failure.
        found->saved.push_back(found->state);
        return static_cast<int>(found->saved.size());
    });
}

extern "C" BOOL RestoreDC(HDC dc, int saved) {
    return exported_call("RestoreDC", FALSE, [&] {
        win32::DeviceContext* found = find_dc(dc);
        if (!found) return FALSE;
        const int depth = static_cast<int>(found->saved.size());
        // A negative number counts back from the newest level: at depth 3, -1 gives level 3 and -3
        // gives level 1. Zero stays zero and is rejected below.
        const int level = saved < 0 ? depth + 1 + saved : saved;
        if (level < 1 || level > depth) return FALSE;
        // The state is copied out before the stack shrinks, because the resize destroys this level
        // along with all those above it.
        win32::DcState restored = found->saved[level - 1];
        found->saved.resize(level - 1);
        const HBITMAP bitmap = restored.bitmap;
        // The current bitmap stays in the state at first, so that attach_bitmap sees it as the
        // previous one and can release it. If the saved bitmap is gone or held by another DC, the
        // current one simply remains selected.
        restored.bitmap = found->state.bitmap;
        found->state = restored;
        if (bitmap && bitmap != found->state.bitmap) win32::attach_bitmap(dc, found->state, bitmap);
        return TRUE;
    });
}

extern "C" HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    return exported_call("SelectObject", HGDIOBJ{}, [&] { return win32::select_object(dc, object); });
}

extern "C" int GetDeviceCaps(HDC dc, int index) {
    // The DC is checked for existence only; the answers are the same for window and memory DCs. An
    // index not listed gives 0, the same as an unknown DC.
    return exported_call("GetDeviceCaps", 0, [&] {
        const win32::DeviceContext* found = find_dc(dc);
        if (!found) return 0;
        switch (index) {
            case LOGPIXELSX:
            case LOGPIXELSY: return 96;
            case BITSPIXEL: return 32;
            case PLANES: return 1;
            case NUMCOLORS: return -1;
            case HORZRES: return static_cast<int>(win32::screen_width);
            case VERTRES: return static_cast<int>(win32::screen_height);
            default: return 0;
        }
    });
}

extern "C" COLORREF SetBkColor(HDC dc, COLORREF color) {
    win32::DeviceContext* found = find_dc(dc);
    // Dropping the top byte keeps a stored colour from ever equalling CLR_INVALID, which has all
    // bits set, so the previous colour cannot be mistaken for a failure.
    return found ? std::exchange(found->state.background, color & 0xFFFFFF) : CLR_INVALID;
}

extern "C" COLORREF GetBkColor(HDC dc) {
    const win32::DeviceContext* found = find_dc(dc);
    return found ? found->state.background : CLR_INVALID;
}

extern "C" COLORREF SetTextColor(HDC dc, COLORREF color) {
    win32::DeviceContext* found = find_dc(dc);
    return found ? std::exchange(found->state.text_color, color & 0xFFFFFF) : CLR_INVALID;
}

extern "C" COLORREF GetTextColor(HDC dc) {
    const win32::DeviceContext* found = find_dc(dc);
    return found ? found->state.text_color : CLR_INVALID;
}

extern "C" int SetBkMode(HDC dc, int mode) {
    win32::DeviceContext* found = find_dc(dc);
    // Zero is neither of the two modes, so it can stand for failure, and a rejected mode leaves
    // the old one in place.
    if (!found || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return std::exchange(found->state.background_mode, mode);
}

extern "C" int GetBkMode(HDC dc) {
    const win32::DeviceContext* found = find_dc(dc);
    return found ? found->state.background_mode : 0;
}

extern "C" int SetROP2(HDC dc, int mode) {
    win32::DeviceContext* found = find_dc(dc);
    // The mix modes are consecutive numbers from R2_BLACK to R2_WHITE, so two comparisons cover
    // them.
    if (!found || mode < R2_BLACK || mode > R2_WHITE) return 0;
    return std::exchange(found->state.mix_mode, mode);
}

extern "C" int GetROP2(HDC dc) {
    const win32::DeviceContext* found = find_dc(dc);
    return found ? found->state.mix_mode : 0;
}

extern "C" UINT SetTextAlign(HDC dc, UINT align) {
    win32::DeviceContext* found = find_dc(dc);
    // The flags are stored as given, without a check; GDI_ERROR is answered for an unknown DC
    // alone.
    return found ? std::exchange(found->state.text_align, align) : GDI_ERROR;
}

extern "C" UINT GetTextAlign(HDC dc) {
    const win32::DeviceContext* found = find_dc(dc);
    return found ? found->state.text_align : GDI_ERROR;
}

extern "C" int SetPolyFillMode(HDC dc, int mode) {
    win32::DeviceContext* found = find_dc(dc);
    if (!found || (mode != ALTERNATE && mode != WINDING)) return 0;
    return std::exchange(found->state.poly_fill_mode, mode);
}

extern "C" int GetPolyFillMode(HDC dc) {
    const win32::DeviceContext* found = find_dc(dc);
    return found ? found->state.poly_fill_mode : 0;
}

extern "C" BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
    win32::DeviceContext* found = find_dc(dc);
    if (!found) return FALSE;
    // The old position must be handed out before it is overwritten. It is part of DcState, so
    // RestoreDC brings it back too.
    if (previous) *previous = found->state.position;
    found->state.position = {x, y};
    return TRUE;
}
