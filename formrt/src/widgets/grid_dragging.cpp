#include "GTKGrid.h"

#include <algorithm>

namespace {

constexpr COLORREF bar_grey = RGB(120, 120, 120);

bool in_strip(int value, int start, int width) { return value >= start && value < start + width; }

void shift(RECT& rect, int dx, int dy) {
    rect.left += dx;
    rect.right += dx;
    rect.top += dy;
    rect.bottom += dy;
}

// Held within the limits; the upper one wins when they cross.
int held(int value, int low, int high) { return std::min(std::max(value, low), high); }

// The separator zone that holds the position along one axis: zone i is the gap after band i,
// starting at origin plus the bands and gaps before it. The band start is where the band before
// the dragged one ends (the origin for the first).
struct Zone {
    bool found = false;
    int index = 0;
    int band_start = 0;
};

Zone zone_at(const std::vector<GTKBand>& bands, int origin, int gap, int position) {
    int previous = origin;
    int start = origin + bands.front().computed;
    for (std::size_t index = 0; index + 1 < bands.size(); ++index) {
        if (in_strip(position, start, gap)) return {true, static_cast<int>(index), index == 0 ? origin : previous};
        previous = start;
        start += gap + bands[index + 1].computed;
    }
    return {};
}

// A drag bar along one axis: its thickness inside the zone, the mouse's offset to its start
// (half the thickness, truncated toward zero), how far it may go, and where it starts, just
// behind the band's child. The band's edge is where its child's cell begins.
struct BarPlace {
    int thickness;
    int offset;
    int lowest;
    int highest;
    int start;
};

BarPlace bar_place(int zone, int margin, int band_edge, int computed, int inner_end) {
    const int thickness = zone - 2 * margin;
    return {thickness, -thickness / 2, band_edge, inner_end - thickness, band_edge + computed + margin};
}

}  // namespace

// The zones lie between the children of neighbouring bands: from a margin before the end of one
// child to the start of the next cell's frame.
GTKGrid::DragRecord GTKGrid::HitTest(POINT point) const {
    RECT client;
    GetClientRect(window_, &client);
    const Zone column = zone_at(column_bands_, client.left, column_gap_, point.x);
    const Zone row = zone_at(row_bands_, client.top, row_gap_, point.y);
    DragRecord hit;
    hit.column = column.found ? column.index : columns_ - 1;
    hit.row = row.found ? row.index : rows_ - 1;
    hit.start_x = column.band_start;
    hit.start_y = row.band_start;
    hit.kind = row.found ? (column.found ? drag_both : drag_row) : (column.found ? drag_column : drag_none);
    return hit;
}

void GTKGrid::SetSizeCursor(int kind) const {
    switch (kind) {
    case drag_row: SetCursor(LoadCursorW(nullptr, IDC_SIZENS)); break;
    case drag_column: SetCursor(LoadCursorW(nullptr, IDC_SIZEWE)); break;
    case drag_both: SetCursor(LoadCursorW(nullptr, IDC_SIZEALL)); break;
    default: break;
    }
}

void GTKGrid::ButtonDown(POINT point) {
    if (dragging_) return;
    const DragRecord hit = HitTest(point);
    if (hit.kind != drag_none) BeginDrag(hit);
}

// A bar runs across the inner rectangle just behind the band's child; with both kinds the row
// bar is the first and the column bar the second.
void GTKGrid::BeginDrag(const DragRecord& hit) {
    drag_ = hit;
    const RECT inner = Inner();
    drag_limits_ = inner;
    drag_offset_ = {0, 0};
    const bool row_bar = hit.kind == drag_row || hit.kind == drag_both;
    const bool column_bar = hit.kind == drag_column || hit.kind == drag_both;
    RECT rows{};
    RECT columns{};
    if (row_bar) {
        const BarPlace place = bar_place(row_zone_, margin_y_, hit.start_y + (hit.row != 0 ? row_gap_ : 0),
                                         row_bands_[static_cast<std::size_t>(hit.row)].computed, inner.bottom);
        drag_offset_.y = place.offset;
        drag_limits_.top = place.lowest;
        drag_limits_.bottom = place.highest;
        rows = {inner.left, place.start, inner.right, place.start + place.thickness};
    }
    if (column_bar) {
        const BarPlace place = bar_place(column_zone_, margin_x_, hit.start_x + (hit.column != 0 ? column_gap_ : 0),
                                         column_bands_[static_cast<std::size_t>(hit.column)].computed, inner.right);
        drag_offset_.x = place.offset;
        drag_limits_.left = place.lowest;
        drag_limits_.right = place.highest;
        columns = {place.start, inner.top, place.start + place.thickness, inner.bottom};
    }
    first_bar_ = row_bar ? rows : columns;
    second_bar_rect_ = columns;
    dragging_ = true;
    second_bar_ = hit.kind == drag_both;
    SetCapture(window_);
    // The picture is complete before the bars are inverted over it.
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    DrawBars();
    SetSizeCursor(hit.kind);
}

void GTKGrid::MouseMove(POINT point) {
    if (dragging_ && GetCapture() != window_) EndDrag(false);
    if (!dragging_) {
        SetSizeCursor(HitTest(point).kind);
        return;
    }
    const int x = held(point.x + drag_offset_.x, drag_limits_.left, drag_limits_.right);
    const int y = held(point.y + drag_offset_.y, drag_limits_.top, drag_limits_.bottom);
    RECT& column_bar = drag_.kind == drag_both ? second_bar_rect_ : first_bar_;
    if (drag_.kind != drag_column && first_bar_.top != y) {
        InvertBar(first_bar_);
        shift(first_bar_, 0, y - first_bar_.top);
        InvertBar(first_bar_);
    }
    if (drag_.kind != drag_row && column_bar.left != x) {
        InvertBar(column_bar);
        shift(column_bar, x - column_bar.left, 0);
        InvertBar(column_bar);
    }
}

void GTKGrid::ButtonUp() { EndDrag(true); }

// The new size runs from the start of the band's child to where the bar was dropped; only the
// dragged band changes and the last band takes up the difference.
void GTKGrid::EndDrag(bool apply) {
    if (!dragging_) return;
    if (GetCapture() == window_) ReleaseCapture();
    DrawBars();
    const bool both = second_bar_;
    dragging_ = false;
    second_bar_ = false;
    shift(first_bar_, -margin_x_, -margin_y_);
    if (both) shift(second_bar_rect_, -margin_x_, -margin_y_);
    if (apply) {
        if (drag_.kind == drag_row || drag_.kind == drag_both) {
            if (drag_.row != 0) shift(first_bar_, -column_gap_, -row_gap_);
            GTKBand& band = row_bands_[static_cast<std::size_t>(drag_.row)];
            const int size = first_bar_.top - drag_.start_y;
            band.size = size < band.minimum ? 0 : size;
        }
        if (drag_.kind == drag_column || drag_.kind == drag_both) {
            RECT& bar = both ? second_bar_rect_ : first_bar_;
            if (drag_.column != 0) shift(bar, -column_gap_, -row_gap_);
            GTKBand& band = column_bands_[static_cast<std::size_t>(drag_.column)];
            const int size = bar.left - drag_.start_x;
            band.size = size < band.minimum ? 0 : size;
        }
        Layout();
    }
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
}

void GTKGrid::DrawBars() {
    InvertBar(first_bar_);
    if (second_bar_) InvertBar(second_bar_rect_);
}

// Inverting twice restores the picture.
void GTKGrid::InvertBar(const RECT& bar) {
    if (hatch_brush_ == nullptr) hatch_brush_.reset(CreateHatchBrush(HS_DIAGCROSS, bar_grey));
    const gdi::WindowDc device_context(window_);
    const gdi::Selected selected(device_context.get(), hatch_brush_.get());
    PatBlt(device_context.get(), bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top, PATINVERT);
}
