/*
 * Paints a grid of small cells, each trying a few drawing, rectangle or mapping calls, and runs a
 * mouse drag whose outcome is painted over the grid. A press takes the capture and starts dragging
 * an image, moves update track_, and the release ends the drag, fills the mark fields and forces a
 * repaint that shows them. cross_cursor_ and captured_all_along_ gather evidence on the way and
 * decide the mark's colour. A right click asks a question and appends the reply to answers.
 */
#include "gallery_widget.h"

#include <cstdint>
#include <utility>

namespace {

using Server = VL_WAPI_SERVER;

COLORREF colour(BYTE red, BYTE green, BYTE blue) { return Server::macro().rgb(red, green, blue); }

void fill(HDC dc, const RECT& rect, COLORREF with) {
    const HBRUSH brush = Server::brushf().create_solid_brush(with);
    Server::fshape().fill_rect(dc, &rect, brush);
    Server::devctx().delete_object(brush);
}

// A bitmap of 8 by 8: cyan inside a magenta border one pixel wide.
HBITMAP framed_square(HDC dc) {
    // Made from the caller's DC: a new memory DC holds a monochrome bitmap, and one compatible
    // with it would lose the colours. The caller owns the result and must delete it.
    const HBITMAP square = Server::bmp().create_compatible_bitmap(dc, 8, 8);
    const HDC memory = Server::devctx().create_compatible_dc(dc);
    const HGDIOBJ previous = Server::devctx().select_object(memory, square);
    fill(memory, {0, 0, 8, 8}, colour(255, 0, 255));
    // Right and bottom edges are left out of a fill, so this covers pixels 1 to 6 and leaves 0 and
    // 7 as the border.
    fill(memory, {1, 1, 7, 7}, colour(0, 255, 255));
    Server::devctx().select_object(memory, previous);
    Server::devctx().delete_dc(memory);
    return square;
}

using DrawTransparent = void (*)(HDC, HBITMAP, int, int, COLORREF);

}  // namespace

// Cells run eight to a row, from the left and then down: index 11 is column 3 of row 1.
RECT GALLERY::cell(int index) {
    RECT rect;
    const int left = index % 8 * cell_side;
    const int top = index / 8 * cell_side;
    wrect().set_rect(&rect, left, top, left + cell_side, top + cell_side);
    return rect;
}

void GALLERY::on_paint(HWND window, HDC dc) {
    RECT client;
    wndf().get_client_rect(window, &client);
    fshape().fill_rect(dc, &client, static_cast<HBRUSH>(devctx().get_stock_object(devctx().white_brush)));
    // The cell painters leave text colours, background mode and alignment changed; restoring here
    // keeps that from reaching the caller's DC.
    const int saved = devctx().save_dc(dc);
    paint_shapes(dc);
    paint_mixes_and_lines(dc);
    paint_bitmaps(dc);
    paint_frames_and_text(dc);
    paint_rectangles_and_origins(dc);
    devctx().restore_dc(dc, saved);
    if (!marked_) return;
    RECT mark;
    wrect().set_rect(&mark, mark_.x, mark_.y, mark_.x + 4, mark_.y + 4);
    // Black needs both the cross cursor at the press and an unbroken capture; either one missing
    // gives red.
    fill(dc, mark, cross_cursor_ && captured_all_along_ ? colour(0, 0, 0) : colour(255, 0, 0));
    // A drag that ended outside the grid has its mark but no cell to frame.
    if (marked_cell_ < 0) return;
    const RECT ended_in = cell(marked_cell_);
    const HBRUSH red = brushf().create_solid_brush(colour(255, 0, 0));
    fshape().frame_rect(dc, &ended_in, red);
    devctx().delete_object(red);
}

void GALLERY::paint_shapes(HDC dc) const {
    const HPEN red = penf().create_pen(pen().ps_solid, 1, colour(255, 0, 0));
    const HBRUSH blue = brushf().create_solid_brush(colour(0, 0, 255));
    const HGDIOBJ old_pen = devctx().select_object(dc, red);
    const HGDIOBJ old_brush = devctx().select_object(dc, blue);
    const RECT c0 = cell(0);
    fshape().ellipse(dc, c0.left, c0.top, c0.right, c0.bottom);
    const RECT c1 = cell(1);
    fshape().round_rect(dc, c1.left, c1.top, c1.right, c1.bottom, 8, 8);
    const RECT c2 = cell(2);
    // The last two points give the rays that bound the wedge; the curve runs counterclockwise by
    // default, here from the right edge to the top.
    fshape().pie(dc, c2.left, c2.top, c2.right, c2.bottom, c2.right, c2.top + 10, c2.left + 10, c2.top);
    const RECT c3 = cell(3);
    fshape().chord(dc, c3.left, c3.top, c3.right, c3.bottom, c3.right, c3.top + 10, c3.left + 10, c3.top);
    const RECT c4 = cell(4);
    const POINT triangle[] = {{c4.left, c4.top}, {c4.right, c4.top}, {c4.left, c4.bottom}};
    fshape().polygon(dc, triangle, 3);
    devctx().select_object(dc, old_pen);
    devctx().select_object(dc, old_brush);
    devctx().delete_object(red);
    devctx().delete_object(blue);
}

void GALLERY::paint_mixes_and_lines(HDC dc) const {
    const RECT c5 = cell(5);
    brushf().pat_blt(dc, c5.left, c5.top, cell_side, cell_side, bmp().blackness);
    const int old_mix = pdraw().get_rop2(dc);
    // This mix inverts what is already there, whatever pen and brush are selected, so the black
    // ground turns white inside the rectangle. Left in place, it would also invert under the red
    // lines of cell 7.
    pdraw().set_rop2(dc, bro().r2_not);
    fshape().rectangle(dc, c5.left + 5, c5.top + 5, c5.right - 5, c5.bottom - 5);
    pdraw().set_rop2(dc, old_mix);

    const HBRUSH hatch = brushf().create_hatch_brush(brushf().hs_cross, colour(0, 255, 0));
    const HGDIOBJ old_brush = devctx().select_object(dc, hatch);
    // In opaque mode the gaps of a hatch take the background colour, giving green lines on yellow.
    pdraw().set_bk_mode(dc, bgm().opaque);
    pdraw().set_bk_color(dc, colour(255, 255, 0));
    const RECT c6 = cell(6);
    brushf().pat_blt(dc, c6.left, c6.top, cell_side, cell_side, bmp().patcopy);
    devctx().select_object(dc, old_brush);
    devctx().delete_object(hatch);

    const HPEN red = penf().create_pen(pen().ps_solid, 1, colour(255, 0, 0));
    const HGDIOBJ old_pen = devctx().select_object(dc, red);
    const RECT c7 = cell(7);
    line_curve().move_to_ex(dc, c7.left, c7.top + 10, nullptr);
    line_curve().line_to(dc, c7.right, c7.top + 10);
    const POINT corner[] = {{c7.left + 2, c7.top + 2}, {c7.left + 2, c7.top + 8}};
    // The end point isn't drawn: this line covers rows 2 to 7 of the cell, six pixels.
    line_curve().polyline(dc, corner, 2);
    line_curve().arc(dc, c7.left, c7.top, c7.right, c7.bottom, c7.right, c7.top + 10, c7.left + 10, c7.bottom);
    devctx().select_object(dc, old_pen);
    devctx().delete_object(red);

    const RECT c8 = cell(8);
    POINT old_origin;
    // Logical (0, 0) now falls on the cell's corner, so a fill at the origin lands in cell 8. The
    // old origin must return before other cells are painted.
    coorf().set_viewport_org_ex(dc, c8.left, c8.top, &old_origin);
    const RECT at_origin{0, 0, 10, 10};
    fill(dc, at_origin, colour(0, 0, 255));
    coorf().set_viewport_org_ex(dc, old_origin.x, old_origin.y, nullptr);
}

void GALLERY::paint_bitmaps(HDC dc) const {
    const HBITMAP square = framed_square(dc);

    const HBITMAP magenta = bmp().create_compatible_bitmap(dc, 10, 10);
    const HDC memory = devctx().create_compatible_dc(dc);
    const HGDIOBJ previous = devctx().select_object(memory, magenta);
    fill(memory, {0, 0, 10, 10}, colour(255, 0, 255));
    const RECT c9 = cell(9);
    bmp().bit_blt(dc, c9.left, c9.top, 10, 10, memory, 0, 0, bmp().srccopy);
    devctx().select_object(memory, previous);
    devctx().delete_dc(memory);
    devctx().delete_object(magenta);

    const HIMAGELIST list = imglist().create(8, 8, cimglist().ilc_color32 | cimglist().ilc_mask, 1, 0);
    // Magenta becomes the mask, so drawing the image transparently shows only the 6 by 6 cyan
    // inside.
    imglist().add_masked(list, square, colour(255, 0, 255));
    const RECT c10 = cell(10);
    imglist().draw(list, 0, dc, c10.left, c10.top, cimglist().ild_transparent);
    imglist().destroy(list);

    const HMODULE loomkit = dllf().load_library(u"libloomkit.so");
    // Through the untyped function type, which converts to any other without a warning.
    const auto draw = reinterpret_cast<DrawTransparent>(
        reinterpret_cast<void (*)()>(dllf().get_proc_address(loomkit, "DrawTransparentBitmap")));
    const RECT c11 = cell(11);
    // Without the export, cell 11 stays white and painting goes on. The library is freed only
    // after the call, because the pointer leads into it.
    if (draw != nullptr) draw(dc, square, c11.left, c11.top, colour(255, 0, 255));
    dllf().free_library(loomkit);
    devctx().delete_object(square);
}

void GALLERY::paint_frames_and_text(HDC dc) const {
    RECT c12 = cell(12);
    pdraw().draw_edge(dc, &c12, bdf().edge_sunken, bdf().bf_rect | bdf().bf_middle);
    const RECT c13 = cell(13);
    // The focus rectangle is drawn by XOR, so a second one on the same pixels would erase it;
    // on_paint's white fill gives each repaint a new ground.
    pdraw().draw_focus_rect(dc, &c13);

    RECT band = cell(14);
    // The low word is the horizontal base unit, so a unit of 8 gives a band 8 pixels wide.
    band.right = band.left + macro().loword(static_cast<std::uintptr_t>(dialogf().get_dialog_base_units()));
    fill(dc, band, colour(0, 255, 0));

    RECT c15 = cell(15);
    ftext().set_text_color(dc, colour(0, 0, 0));
    pdraw().set_bk_mode(dc, bgm().opaque);
    pdraw().set_bk_color(dc, colour(0, 255, 0));
    ftext().set_text_align(dc, ta().ta_left | ta().ta_top);
    // Vertical centring works only together with the single-line flag; -1 means the text ends at
    // its terminator.
    ftext().draw_text(dc, u"W", -1, &c15, dt().dt_center | dt().dt_vcenter | dt().dt_singleline);
}

void GALLERY::paint_rectangles_and_origins(HDC dc) const {
    RECT first = cell(16);
    wrect().inflate_rect(&first, -4, -4);
    RECT second;
    wrect().copy_rect(&second, &first);
    // Measured from the cell's corner with side s, first spans 4 to s - 4 and second 8 to s. Their
    // union is 4 to s and their overlap 8 to s - 4.
    wrect().offset_rect(&second, 4, 4);
    RECT both;
    wrect().union_rect(&both, &first, &second);
    fshape().frame_rect(dc, &both, static_cast<HBRUSH>(devctx().get_stock_object(devctx().black_brush)));
    RECT overlap;
    if (wrect().intersect_rect(&overlap, &first, &second)) fill(dc, overlap, colour(0, 255, 0));

    const RECT c17 = cell(17);
    const RECT bottom_half{c17.left, c17.top + cell_side / 2, c17.right, c17.bottom};
    RECT top_half;
    // Subtraction cuts a rectangle only where the other spans it fully in one direction;
    // bottom_half has the cell's full width, so the top half remains.
    if (wrect().subtract_rect(&top_half, &c17, &bottom_half)) fill(dc, top_half, colour(0, 0, 255));

    const RECT c18 = cell(18);
    POINT old_origin;
    coorf().set_window_org_ex(dc, 7, 3, &old_origin);
    // The window origin is now (8, 4). If the viewport origin is zero, a device point gains 8 and
    // 4 when made logical, and the red square still lands on the cell's corner.
    coorf().offset_window_org_ex(dc, 1, 1, nullptr);
    POINT corner{c18.left, c18.top};
    coorf().dp_to_lp(dc, &corner, 1);
    fill(dc, {corner.x, corner.y, corner.x + 10, corner.y + 10}, colour(255, 0, 0));
    POINT dot{corner.x + 12, corner.y + 12};
    // Converted while the shifted origin still holds; the result is in device units and is drawn
    // after the old origin returns.
    coorf().lp_to_dp(dc, &dot, 1);
    coorf().set_window_org_ex(dc, old_origin.x, old_origin.y, nullptr);
    fill(dc, {dot.x, dot.y, dot.x + 2, dot.y + 2}, colour(0, 0, 0));
}

int GALLERY::cell_at(const VL_POINT& point) const {
    for (int index = 0; index < cell_count; ++index) {
        const RECT each = cell(index);
        // The right and bottom edges don't count as inside, so a point on a shared edge belongs to
        // one cell only.
        if (wrect().pt_in_rect(&each, {point.x, point.y})) return index;
    }
    return -1;
}

void GALLERY::on_lbuttondown(HWND window, const VL_POINT& point) {
    mousef().set_capture(window);
    const HCURSOR cross = cursorf().load_cursor(nullptr, IDC_CROSS);
    cursorf().set_cursor(cross);
    cross_cursor_ = cursorf().get_cursor() == cross;
    pressed_ = true;
    captured_all_along_ = true;
    track_ = point;

    const HDC dc = devctx().get_dc(window);
    const HBITMAP square = framed_square(dc);
    devctx().release_dc(window, dc);
    // The list must outlive this handler, as the drag uses it until the release destroys it.
    drag_list_ = imglist().create(8, 8, cimglist().ilc_color32 | cimglist().ilc_mask, 1, 0);
    imglist().add_masked(drag_list_, square, colour(255, 0, 255));
    devctx().delete_object(square);
    // The hot spot (4, 4) puts the middle of the 8 by 8 image under the pointer.
    imglist().begin_drag(drag_list_, 0, 4, 4);
    imglist().drag_enter(window, point.x, point.y);
}

// Moves queued behind this one are newer: the widget follows the last of them.
void GALLERY::on_mousemove(HWND window, const VL_POINT& point) {
    if (!pressed_) return;
    if (mousef().get_capture() != window) captured_all_along_ = false;
    track_ = point;
    MSG queued;
    while (messagef().peek_message(&queued, window, wm().wm_mousemove, wm().wm_mousemove, messagef().pm_remove)) {
        const LPARAM where = msg().lparam(queued);
        // The coordinates are signed: under capture the pointer may leave the window to the left,
        // and a low word of 0xFFFB means -5.
        track_ = VL_POINT::make(macro().get_x_lparam(where), macro().get_y_lparam(where));
    }
    imglist().drag_move(track_.x, track_.y);
}

void GALLERY::on_lbuttonup(HWND window, const VL_POINT&) {
    // Checked before the capture is released, since afterwards the window would no longer hold it.
    if (mousef().get_capture() != window) captured_all_along_ = false;
    mousef().release_capture();
    // The drag state is taken on both sides of drag_leave, so the two fields can be compared.
    drag_at_release = win32::user::drag_state();
    imglist().drag_leave(window);
    drag_after_leave = win32::user::drag_state();
    imglist().end_drag();
    // The field is cleared in the same step, so no destroyed handle stays behind.
    imglist().destroy(std::exchange(drag_list_, nullptr));
    pressed_ = false;
    marked_ = true;
    // The mark goes where the last handled move or the press left track_; the release's own point
    // is not used.
    mark_ = track_;
    marked_cell_ = cell_at(mark_);
    pdraw().invalidate_rect(window, nullptr, TRUE);
    // Paints at once instead of waiting for the queue, so the mark fields must be set before this.
    pdraw().update_window(window);
}

void GALLERY::on_rbuttondown(HWND window, const VL_POINT&) {
    const int answer =
        dialogf().message_box(window, "Keep the marks?", "Gallery", mb().mb_yesno | mb().mb_iconquestion);
    // Read after the box has closed; the high bit means the key is down and makes the value
    // negative. A reply may read "yes with shift".
    const bool shift = GetKeyState(vk().vk_shift) < 0;
    answers.push_back(std::string(answer == mb().idyes ? "yes" : "no") + (shift ? " with shift" : ""));
}
