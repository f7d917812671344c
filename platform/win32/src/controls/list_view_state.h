#pragma once

#include <commctrl.h>
#include <windows.h>

#include <string>
#include <vector>

#include "control_look.h"

namespace win32 {

struct ListViewCell {
    std::u16string text;
    bool callback = false;  // the parent gives the text through LVN_GETDISPINFOW when it is needed
};

struct ListViewRow {
    std::vector<ListViewCell> cells;  // by sub-item
    LPARAM data = 0;
    UINT state = 0;
    int image = 0;
    int indent = 0;
};

struct ListViewColumn {
    std::u16string title;
    int width = 0;
    int format = LVCFMT_LEFT;
    int sub_item = 0;
};

struct ListViewState {
    std::vector<ListViewColumn> columns;
    std::vector<ListViewRow> rows;
    int top = 0;
    int anchor = -1;  // where Shift ranges start
    DWORD extended_style = 0;
    int row_height = 16;
    int header_height = 20;
    COLORREF background = CLR_DEFAULT;
    COLORREF text_colour = CLR_DEFAULT;
    ControlLook look;
};

// Layout. Rows lie below the header, one row height each, from the top row on; a row is as
// wide as its columns together.
int row_count(const ListViewState& state);
bool valid_row(const ListViewState& state, int row);
int header_bottom(HWND window, const ListViewState& state);
RECT row_rect(HWND window, const ListViewState& state, int row);
RECT cell_rect(HWND window, const ListViewState& state, int row, int column);
int rows_per_page(HWND window, const ListViewState& state);
// The row or column under a client point, -1 for none.
int row_at(HWND window, const ListViewState& state, POINT point);
int column_at(const ListViewState& state, int x);
void ensure_visible(HWND window, ListViewState& state, int row);
// Invalidates the whole control, unless redrawing is off: then turning it on invalidates it, so
// filling a list row by row costs no invalidation per row.
void redraw_list(HWND window, const ListViewState& state);
// Row height and header height from the font; owner-drawn rows ask the parent with WM_MEASUREITEM.
void measure_rows(HWND window, ListViewState& state);

// The text of a cell, asking the parent when the cell's text is a callback.
std::u16string cell_text(HWND window, ListViewState& state, int row, int sub_item);

// Sets the masked state bits of a row and tells the parent of each row that changed with
// LVN_ITEMCHANGED. One row at most has the focus, and with LVS_SINGLESEL one is selected.
void change_state(HWND window, ListViewState& state, int row, UINT bits, UINT mask);
// Every row takes the bits, whatever the selection style, as callers that pass row -1 expect.
void change_state_of_all_rows(HWND window, ListViewState& state, UINT bits, UINT mask);
// Removes every row; the parent hears LVN_DELETEALLITEMS and, unless it answers TRUE,
// LVN_DELETEITEM for each row.
void delete_all_rows(HWND window, ListViewState& state);

// What the user does with the mouse and the keys.
void on_list_button_down(HWND window, ListViewState& state, UINT message, WPARAM keys, LPARAM point);
void on_list_double_click(HWND window, ListViewState& state, UINT message, LPARAM point);
void on_list_key(HWND window, ListViewState& state, WPARAM key);

void paint_list_view(HWND window, ListViewState& state, HDC dc);

}  // namespace win32
