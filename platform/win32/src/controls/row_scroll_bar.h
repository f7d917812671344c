#pragma once

#include <windows.h>

namespace win32 {

// Which rows a list of rows shows: `count` rows, `page` of them at once, the first at `top`. An
// edit's sideways bar counts pixels as rows.
struct ShownRows {
    int count;
    int page;
    int top;
};

// Sets the control's bar (SB_VERT unless told) to the rows: range 0 to count - 1, the page, the
// top row. A list box shows its bar by its style; list and tree views show it while the rows
// overflow.
void set_row_bar(HWND control, const ShownRows& rows, int bar = SB_VERT);
void show_row_bar_on_overflow(HWND control, const ShownRows& rows);

// The top row after a scroll code of WM_VSCROLL or WM_HSCROLL: a line is `line` rows, a page the
// rows shown, the thumb codes go to `thumb`; the last page stays full.
int scrolled_top(const ShownRows& rows, WORD code, int thumb, int line = 1);

}  // namespace win32
