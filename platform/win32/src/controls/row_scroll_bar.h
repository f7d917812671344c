#pragma once

#include <windows.h>

namespace win32 {

// Which rows a list of rows shows: `count` rows, `page` of them at once, the first at `top`.
struct ShownRows {
    int count;
    int page;
    int top;
};

// Sets the control's vertical bar to the rows: range 0 to count - 1, the page, the top row. A
// list box shows its bar by its style; list and tree views show it while the rows overflow.
void set_row_bar(HWND control, const ShownRows& rows);
void show_row_bar_on_overflow(HWND control, const ShownRows& rows);

}  // namespace win32
