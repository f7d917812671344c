/*
 * Computes where the header, rows and cells lie and which row or column a point hits, and keeps
 * the scroll position valid for a given row. Positions follow from three values in the state: the
 * top row, the row height and the header height. measure_rows must have set the heights first, as
 * rows_per_page and row_at divide by the row height. Painting, hit testing and input share these
 * functions, so what is drawn and what is clicked agree.
 */
#include <algorithm>
#include <numeric>

#include "list_view_state.h"

namespace win32 {
namespace {

bool has_style(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

// A row is as wide as its columns together, or as the client area when there are none.
int row_width(HWND window, const ListViewState& state) {
    if (state.columns.empty()) {
        RECT client;
        GetClientRect(window, &client);
        return client.right;
    }
    return std::accumulate(state.columns.begin(), state.columns.end(), 0,
                           [](int sum, const ListViewColumn& column) { return sum + column.width; });
}

}  // namespace

int row_count(const ListViewState& state) { return static_cast<int>(state.rows.size()); }

bool valid_row(const ListViewState& state, int row) { return row >= 0 && row < row_count(state); }

int header_bottom(HWND window, const ListViewState& state) {
    return has_style(window, LVS_NOCOLUMNHEADER) ? 0 : state.header_height;
}

// With a header of 22, a row height of 18 and the top at row 3, row 5 spans 58 to 76. Rows above
// the top lie higher than the header's lower edge; nothing is clipped here.
RECT row_rect(HWND window, const ListViewState& state, int row) {
    const int top = header_bottom(window, state) + (row - state.top) * state.row_height;
    return RECT{0, top, row_width(window, state), top + state.row_height};
}

// Adds up the widths to the left: with widths 50 and 80, column 1 runs from 50 to 130. The column
// must exist, as it is not checked.
RECT cell_rect(HWND window, const ListViewState& state, int row, int column) {
    RECT cell = row_rect(window, state, row);
    for (int each = 0; each < column; ++each) cell.left += state.columns[static_cast<std::size_t>(each)].width;
    cell.right = cell.left + state.columns[static_cast<std::size_t>(column)].width;
    return cell;
}

// Counts whole rows only: a client height of 200 with a header of 22 and rows of 18 gives 9. A
// window lower than its header gives 0.
int rows_per_page(HWND window, const ListViewState& state) {
    RECT client;
    GetClientRect(window, &client);
    return std::max(0, static_cast<int>(client.bottom - header_bottom(window, state)) / state.row_height);
}

// Points on the header, beside the columns or below the last row give -1.
int row_at(HWND window, const ListViewState& state, POINT point) {
    const int below_header = point.y - header_bottom(window, state);
    if (below_header < 0 || point.x < 0 || point.x >= row_width(window, state)) return -1;
    const int row = state.top + below_header / state.row_height;
    return valid_row(state, row) ? row : -1;
}

// Right edges are exclusive: with widths 50 and 80, x = 50 is in column 1 and x = 130 is in none.
int column_at(const ListViewState& state, int x) {
    int left = 0;
    for (std::size_t column = 0; column < state.columns.size(); ++column) {
        left += state.columns[column].width;
        if (x < left) return static_cast<int>(column);
    }
    return -1;
}

void ensure_visible(HWND window, ListViewState& state, int row) {
    const int page = std::max(1, rows_per_page(window, state));
    // Moves the top as little as needed. With a page of 9 and the top at 5, row 14 sets it to 6,
    // row 3 sets it to 3, and row 10 leaves it.
    const int top = row < state.top ? row : std::max(state.top, row - page + 1);
    if (top == state.top) return;
    state.top = top;
    redraw_list(window, state);
}

void redraw_list(HWND window, const ListViewState& state) {
    if (state.look.redraw) InvalidateRect(window, nullptr, TRUE);
}

// Adds a margin to the line height: 16 gives rows of 18 and a header of 22. For an owner-drawn
// list the parent may then replace the row height, but not the header's.
void measure_rows(HWND window, ListViewState& state) {
    const int height = line_height(window, state.look);
    state.row_height = height + 2;
    state.header_height = height + 6;
    if (!has_style(window, LVS_OWNERDRAWFIXED)) return;
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_LISTVIEW;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
    // The parent starts from the default height, so a parent that leaves the field alone keeps it.
    // A height of 0 is ignored, because layout divides by it.
    measure.itemHeight = static_cast<UINT>(state.row_height);
    SendMessageW(GetParent(window), WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    if (measure.itemHeight > 0) state.row_height = static_cast<int>(measure.itemHeight);
}

}  // namespace win32
