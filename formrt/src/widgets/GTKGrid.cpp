/*
 * Keeps a table of child windows laid out in columns and rows, and draws a sunken frame around
 * each cell. Requests arrive through Answer, which changes the bands, cells or settings and then
 * calls Layout after a change. Layout has distribute_bands turn the wanted sizes into computed
 * ones, moves the children accordingly and ends by invalidating the cells; Paint later draws the
 * frames from the same computed sizes. The band vectors, the two counts and cells_ describe one
 * table, so they have to change together before Layout runs.
 */
#include "GTKGrid.h"

#include <algorithm>
#include <utility>

namespace {

// Stands in for a band when a message carries a null pointer: no minimum and no wanted size.
constexpr GTKBand null_band{0, 0, -1};

GTKBand band_or_null(const GTKBand* band) { return band != nullptr ? *band : null_band; }

// Where the child lies, from the screen into the grid's client coordinates.
RECT rect_in_client(HWND grid, HWND child) {
    RECT rect;
    GetWindowRect(child, &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ScreenToClient(grid, &corners[0]);
    ScreenToClient(grid, &corners[1]);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

bool same_rect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// One line of a frame: an opaque fill in the system colour.
void fill_line(HDC device_context, int colour_index, RECT line) {
    const COLORREF previous = SetBkColor(device_context, GetSysColor(colour_index));
    ExtTextOutA(device_context, 0, 0, ETO_OPAQUE, &line, "", 0, nullptr);
    SetBkColor(device_context, previous);
}

// Top and left in one colour, right and bottom in the other.
void frame(HDC device_context, const RECT& r, int top_left, int bottom_right) {
    // The top and left lines stop one pixel short, so the top right and bottom left corners belong
    // to the second colour. RECT's right and bottom are exclusive, hence the - 1 for the last
    // pixel.
    fill_line(device_context, top_left, {r.left, r.top, r.right - 1, r.top + 1});
    fill_line(device_context, top_left, {r.left, r.top, r.left + 1, r.bottom - 1});
    fill_line(device_context, bottom_right, {r.right - 1, r.top, r.right, r.bottom});
    fill_line(device_context, bottom_right, {r.left, r.bottom - 1, r.right, r.bottom});
}

}  // namespace

// Shares the available pixels out from first to last. The last band takes what is left, whatever
// its size says. With 100 pixels, a gap of 5 and a first band of 30, the first takes 30, the gap 5
// and the last 65.
void distribute_bands(GTKBand* bands, int count, int available, int gap) {
    if (count <= 0) return;
    int remaining = std::max(available, 0);
    const int last = count - 1;
    for (int index = 0; index < last; ++index) {
        GTKBand& band = bands[index];
        // The collapse is written into size itself, so it outlasts this layout: a band below its
        // minimum stays at 0 until a new size is set. The last band is left out, as its size is
        // not used here.
        if (band.size < band.minimum) band.size = 0;
        band.computed = band.size;
    }
    // This is an upper bound that the loop below cuts down to what the earlier bands leave over.
    bands[last].computed = remaining;
    for (int index = 0; index < count; ++index) {
        GTKBand& band = bands[index];
        if (remaining == 0) {
            band.computed = 0;
            continue;
        }
        // A band that cannot have its minimum gives its pixels to the one before it. With 50
        // available, a gap of 5, a first band of 30 and a last minimum of 20, only 15 remain: the
        // last gets 0 and the first grows to 45. The first band has no predecessor and keeps what
        // there is.
        if (remaining < band.minimum && index != 0) {
            band.computed = 0;
            bands[index - 1].computed += remaining;
            remaining = 0;
        } else if (band.computed != 0) {
            if (remaining < band.computed) {
                band.computed = remaining;
                remaining = 0;
            } else {
                remaining -= band.computed;
            }
        }
        if (index == last) continue;
        // The gap after the band is reserved; without room for it the band and its gap fill
        // what is left.
        if (remaining > gap) {
            remaining -= gap;
        } else {
            // With 33 available, a band of 30 and a gap of 5, the 3 left over make the band 33,
            // and taking the gap off gives 28, so band and gap again add up to 33. The bands after
            // it get 0.
            band.computed += remaining;
            if (band.computed > gap) band.computed -= gap;
            remaining = 0;
        }
    }
}

// A grid starts as one column and one row with a single empty cell, in step with the initial
// counts of 1.
GTKGrid::GTKGrid(HWND window)
    : window_(window), column_bands_{gtk_default_band}, row_bands_{gtk_default_band}, cells_(1, nullptr) {}

GTKGrid::~GTKGrid() = default;

std::optional<LRESULT> GTKGrid::Answer(UINT message, WPARAM wparam, LPARAM lparam) {
    // The same lparam is viewed both ways; each case uses only the view that fits its message.
    const auto* band = reinterpret_cast<const GTKBand*>(lparam);
    const auto* cell = reinterpret_cast<const GTKCell*>(lparam);
    switch (message) {
    case GTKM_ADDCOLUMN:
        InsertBand(true, static_cast<WPARAM>(columns_), band);
        // Adding answers the new number of bands, while inserting at an index answers 1 or 0.
        return columns_;
    case GTKM_ADDROW:
        InsertBand(false, static_cast<WPARAM>(rows_), band);
        return rows_;
    case GTKM_DELETECOLUMN: return DeleteBand(true, lparam);
    case GTKM_DELETEROW: return DeleteBand(false, lparam);
    case GTKM_PLACECHILD: return PlaceChild(reinterpret_cast<HWND>(wparam), cell);
    case GTKM_REMOVECHILD: return RemoveChild(cell);
    case GTKM_INSERTCOLUMN: return InsertBand(true, wparam, band);
    case GTKM_INSERTROW: return InsertBand(false, wparam, band);
    case GTKM_GETCOLUMN: return GetBand(column_bands_, wparam, reinterpret_cast<GTKBand*>(lparam));
    case GTKM_GETROW: return GetBand(row_bands_, wparam, reinterpret_cast<GTKBand*>(lparam));
    case GTKM_SETCOLUMN: return SetBand(column_bands_, wparam, band);
    case GTKM_SETROW: return SetBand(row_bands_, wparam, band);
    case GTKM_SETCOLUMNGAP: return SetSetting(column_gap_, lparam);
    case GTKM_SETROWGAP: return SetSetting(row_gap_, lparam);
    case GTKM_SETMARGINX: return SetSetting(margin_x_, lparam);
    case GTKM_SETMARGINY: return SetSetting(margin_y_, lparam);
    case GTKM_SETCOLUMNZONE: return SetSetting(column_zone_, lparam);
    case GTKM_SETROWZONE: return SetSetting(row_zone_, lparam);
    case GTKM_GETCOLUMNCOUNT: return columns_;
    case GTKM_GETROWCOUNT: return rows_;
    default: return std::nullopt;
    }
}

// The new band's cells are empty.
LRESULT GTKGrid::InsertBand(bool columns, WPARAM index, const GTKBand* band) {
    std::vector<GTKBand>& bands = columns ? column_bands_ : row_bands_;
    // An index equal to the size is allowed and appends.
    if (index > bands.size()) return 0;
    const int at = static_cast<int>(index);
    bands.insert(bands.begin() + at, band_or_null(band));
    if (columns) {
        // One more column shifts the place of cells in every row, so the table is rebuilt. With 2
        // columns and an insertion at 1, the cell at column 1, row 1 moves from 1 + 1 * 2 = 3 to 2
        // + 1 * 3 = 5. Cell still computes with the old columns_, which is why the count goes up
        // only after the copy.
        std::vector<HWND> grown(static_cast<std::size_t>(rows_ * (columns_ + 1)), nullptr);
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                const int moved = column < at ? column : column + 1;
                grown[static_cast<std::size_t>(moved + row * (columns_ + 1))] = Cell(column, row);
            }
        }
        cells_ = std::move(grown);
        ++columns_;
    } else {
        // Cells lie row by row, so a new row is one unbroken run of columns_ empty places.
        cells_.insert(cells_.begin() + at * columns_, static_cast<std::size_t>(columns_), nullptr);
        ++rows_;
    }
    Layout();
    return 1;
}

LRESULT GTKGrid::DeleteBand(bool columns, LPARAM index) {
    std::vector<GTKBand>& bands = columns ? column_bands_ : row_bands_;
    // The last remaining band cannot be deleted, so the grid keeps at least one cell.
    if (index < 0 || index >= static_cast<LPARAM>(bands.size()) || bands.size() < 2) return 0;
    const int at = static_cast<int>(index);
    const int across = columns ? rows_ : columns_;
    for (int each = 0; each < across; ++each) {
        // A band that still holds a window is refused; its children have to be removed first.
        if ((columns ? Cell(at, each) : Cell(each, at)) != nullptr) return 0;
    }
    bands.erase(bands.begin() + at);
    if (columns) {
        std::vector<HWND> shrunk;
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                if (column != at) shrunk.push_back(Cell(column, row));
            }
        }
        cells_ = std::move(shrunk);
        --columns_;
    } else {
        cells_.erase(cells_.begin() + at * columns_, cells_.begin() + (at + 1) * columns_);
        --rows_;
    }
    Layout();
    return 1;
}

// Both coordinates need their own check: with 3 columns, column 3 of row 0 would otherwise be
// index 3, which is column 0 of row 1.
bool GTKGrid::HasCell(const GTKCell* cell) const {
    return cell != nullptr && cell->column >= 0 && cell->column < columns_ && cell->row >= 0 && cell->row < rows_;
}

// Answers the window already in the cell when it is occupied, and leaves that one in place. 0
// means either that the child was placed or that there is no such cell.
LRESULT GTKGrid::PlaceChild(HWND child, const GTKCell* cell) {
    if (!HasCell(cell)) return 0;
    HWND& place = Cell(cell->column, cell->row);
    if (place != nullptr) return reinterpret_cast<LRESULT>(place);
    place = child;
    Layout();
    return 0;
}

LRESULT GTKGrid::RemoveChild(const GTKCell* cell) {
    if (!HasCell(cell)) return 0;
    // The cell forgets the window, which is neither hidden nor destroyed here, and the caller gets
    // its handle back.
    const HWND removed = std::exchange(Cell(cell->column, cell->row), nullptr);
    if (removed != nullptr) Layout();
    return reinterpret_cast<LRESULT>(removed);
}

LRESULT GTKGrid::GetBand(const std::vector<GTKBand>& bands, WPARAM index, GTKBand* band) {
    if (band == nullptr || index >= bands.size()) return 0;
    *band = bands[index];
    return 1;
}

LRESULT GTKGrid::SetBand(std::vector<GTKBand>& bands, WPARAM index, const GTKBand* band) {
    if (index >= bands.size()) return 0;
    bands[index] = band_or_null(band);
    Layout();
    return 1;
}

LRESULT GTKGrid::SetSetting(int& setting, LPARAM pixels) {
    setting = static_cast<int>(pixels);
    Layout();
    return 0;
}

RECT GTKGrid::Inner() const {
    RECT client;
    GetClientRect(window_, &client);
    return {client.left + margin_x_, client.top + margin_y_, client.right - margin_x_, client.bottom - margin_y_};
}

// A window is moved only when it is not where it belongs, so a layout costs nothing at rest.
void GTKGrid::Layout() {
    const RECT inner = Inner();
    distribute_bands(column_bands_.data(), columns_, inner.right - inner.left, column_gap_);
    distribute_bands(row_bands_.data(), rows_, inner.bottom - inner.top, row_gap_);
    int x = inner.left;
    for (int column = 0; column < columns_; ++column) {
        const GTKBand& width = column_bands_[static_cast<std::size_t>(column)];
        int y = inner.top;
        for (int row = 0; row < rows_; ++row) {
            const GTKBand& height = row_bands_[static_cast<std::size_t>(row)];
            if (const HWND child = Cell(column, row); child != nullptr) {
                const RECT wanted{x, y, x + width.computed, y + height.computed};
                if (!same_rect(rect_in_client(window_, child), wanted)) {
                    // SWP_NOZORDER makes the null insert-after window irrelevant, and
                    // SWP_NOACTIVATE keeps a layout from taking the activation away.
                    SetWindowPos(child, nullptr, x, y, width.computed, height.computed, SWP_NOACTIVATE | SWP_NOZORDER);
                }
            }
            y += height.computed + row_gap_;
        }
        x += width.computed + column_gap_;
    }
    // Without a device context nothing is drawn here; the cells are only invalidated.
    DrawCells(nullptr);
}

// Every cell is framed, empty or not, the frame a margin away from its child.
void GTKGrid::DrawCells(HDC device_context) {
    RECT client;
    GetClientRect(window_, &client);
    int x = client.left;
    for (const GTKBand& column : column_bands_) {
        const int width = column.computed + 2 * margin_x_;
        int y = client.top;
        for (const GTKBand& row : row_bands_) {
            const int height = row.computed + 2 * margin_y_;
            DrawCell(device_context, 3, {x, y, x + width, y + height});
            // The step comes to the computed size plus the gap, as in Layout, so frames and
            // children stay aligned. With a size of 30, a margin of 2 and a gap of 5, the frame
            // covers 0 to 34 around a child at 2 to 32; the next frame starts at 35 and its child
            // at 37.
            y += height + row_gap_ - 2 * margin_y_;
        }
        x += width + column_gap_ - 2 * margin_x_;
    }
}

void GTKGrid::DrawCell(HDC device_context, int, const RECT& rectangle) {
    if (device_context == nullptr) {
        // RDW_NOCHILDREN limits the invalidation to the grid's own surface, so the children are
        // not repainted along with the frames.
        RedrawWindow(window_, &rectangle, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    // Two nested rings, each one pixel wide, make the frame two pixels thick.
    frame(device_context, rectangle, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    const RECT inner{rectangle.left + 1, rectangle.top + 1, rectangle.right - 1, rectangle.bottom - 1};
    frame(device_context, inner, COLOR_WINDOWFRAME, COLOR_BTNFACE);
}

void GTKGrid::Paint() {
    PAINTSTRUCT paint;
    const HDC device_context = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    // The background has to go first, as it would cover the frames.
    FillRect(device_context, &client, GetSysColorBrush(COLOR_BTNFACE));
    DrawCells(device_context);
    EndPaint(window_, &paint);
}
