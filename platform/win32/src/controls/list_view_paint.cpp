/*
 * Draws the whole list view into a device context: background, header, visible rows and grid
 * lines, in that order, so that later parts lie over earlier ones. paint_list_view sets up the
 * font and colours, then walks from the top row until one starts below the client area. A row is
 * drawn here cell by cell, or handed to the parent when the control is owner-drawn. Positions come
 * from the layout functions and text from cell_text. Both ways of drawing a row can involve code
 * outside the painter, so the row index is tested again as painting goes on.
 */
#include "list_view_state.h"

namespace win32 {
namespace {

bool has_style(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

UINT alignment(int format) {
    switch (format) {
        case LVCFMT_RIGHT: return DT_RIGHT;
        case LVCFMT_CENTER: return DT_CENTER;
        default: return DT_LEFT;
    }
}

// The rectangle is a copy, so the margin of 4 pixels on each side does not move the caller's cell.
// DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
void draw_cell_text(HDC dc, const std::u16string& text, RECT cell, int format) {
    cell.left += 4;
    cell.right -= 4;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &cell,
              alignment(format) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void paint_header(HWND window, const ListViewState& state, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    RECT header{0, 0, client.right, header_bottom(window, state)};
    // Fills the full width first, so the space to the right of the last column also looks like
    // header.
    FillRect(dc, &header, GetSysColorBrush(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    for (const ListViewColumn& column : state.columns) {
        header.right = header.left + column.width;
        RECT edge = header;
        DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
        draw_cell_text(dc, column.title, header, column.format);
        header.left = header.right;
    }
}

// Owner-drawn rows are the parent's to draw, each in its own WM_DRAWITEM.
void draw_owner_row(HWND window, const ListViewState& state, HDC dc, int row) {
    const ListViewRow& shown = state.rows[static_cast<std::size_t>(row)];
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
    item.itemID = static_cast<UINT>(row);
    item.itemAction = ODA_DRAWENTIRE;
    if (shown.state & LVIS_SELECTED) item.itemState |= ODS_SELECTED;
    // The row keeps its focus flag when the control loses the focus, so both are needed before the
    // parent is told to draw it.
    if ((shown.state & LVIS_FOCUSED) && GetFocus() == window) item.itemState |= ODS_FOCUS;
    if (!IsWindowEnabled(window)) item.itemState |= ODS_DISABLED;
    item.hwndItem = window;
    item.hDC = dc;
    item.rcItem = row_rect(window, state, row);
    item.itemData = static_cast<ULONG_PTR>(shown.data);
    // The parent may leave other colours in the device context, so they are set anew for each row.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SendMessageW(GetParent(window), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

// A selection shows while the control has the focus, and dimmed with LVS_SHOWSELALWAYS.
void draw_row(HWND window, ListViewState& state, HDC dc, int row, COLORREF text_colour) {
    // The state is copied because cell_text may change the rows while the cells are drawn.
    const UINT row_state = state.rows[static_cast<std::size_t>(row)].state;
    const bool focused = GetFocus() == window;
    const RECT bounds = row_rect(window, state, row);
    COLORREF colour = IsWindowEnabled(window) ? text_colour : GetSysColor(COLOR_GRAYTEXT);
    if ((row_state & LVIS_SELECTED) && (focused || has_style(window, LVS_SHOWSELALWAYS))) {
        FillRect(dc, &bounds, GetSysColorBrush(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
        if (focused) colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    for (std::size_t column = 0; column < state.columns.size(); ++column) {
        SetTextColor(dc, colour);
        const ListViewColumn& shown = state.columns[column];
        draw_cell_text(dc, cell_text(window, state, row, shown.sub_item),
                       cell_rect(window, state, row, static_cast<int>(column)), shown.format);
        // Fetching the text may have shortened the list; when the row is gone, its other cells and
        // the focus rectangle are skipped.
        if (!valid_row(state, row)) return;
    }
    if (focused && (row_state & LVIS_FOCUSED)) DrawFocusRect(dc, &bounds);
}

void draw_grid_lines(const ListViewState& state, HDC dc, RECT rows) {
    const HBRUSH line = GetSysColorBrush(COLOR_BTNFACE);
    // Each line takes the last pixel of its row: with rows from 22 and a height of 18, the lines
    // lie at 39, 57 and so on. They continue below the last row to the bottom.
    for (int y = rows.top + state.row_height - 1; y < rows.bottom; y += state.row_height) {
        const RECT across{rows.left, y, rows.right, y + 1};
        FillRect(dc, &across, line);
    }
    int x = rows.left;
    for (const ListViewColumn& column : state.columns) {
        x += column.width;
        const RECT down{x - 1, rows.top, x, rows.bottom};
        FillRect(dc, &down, line);
    }
}

}  // namespace

void paint_list_view(HWND window, ListViewState& state, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    const COLORREF background = state.background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : state.background;
    const HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &client, brush);
    // This brush was created here and must be deleted; those from GetSysColorBrush belong to the
    // system.
    DeleteObject(brush);
    if (state.look.font) SelectObject(dc, state.look.font);
    // Text leaves the background or highlight behind it visible.
    SetBkMode(dc, TRANSPARENT);
    if (!has_style(window, LVS_NOCOLUMNHEADER)) paint_header(window, state, dc);
    const COLORREF text_colour = state.text_colour == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : state.text_colour;
    const bool owner_drawn = has_style(window, LVS_OWNERDRAWFIXED);
    // The test runs anew for each row, so the loop ends properly if the list shrinks while a row
    // is drawn.
    for (int row = state.top; valid_row(state, row); ++row) {
        // Compares the row's upper edge, so a last row that fits only in part is still drawn.
        if (row_rect(window, state, row).top >= client.bottom) break;
        if (owner_drawn) {
            draw_owner_row(window, state, dc, row);
        } else {
            draw_row(window, state, dc, row, text_colour);
        }
    }
    if (state.extended_style & LVS_EX_GRIDLINES) {
        RECT rows = client;
        rows.top = header_bottom(window, state);
        // Row lines end at the last column. The top row serves just for its width; without columns
        // the lines cross the whole client area.
        if (!state.columns.empty()) rows.right = row_rect(window, state, state.top).right;
        draw_grid_lines(state, dc, rows);
    }
}

}  // namespace win32
