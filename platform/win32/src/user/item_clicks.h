#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace win32 {

// Where a person clicks, in screen coordinates and in this order, to choose the item with the
// text in a list box, combo box, list view, tree view or tab control: on the item where the
// control shows it, after a click that opens a closed drop-down list. `shown` names the control in errors.
// Throws StepRefused when the control is no such list, lacks the item, holds it more
// than once or cannot show it.
std::vector<POINT> item_clicks(HWND control, std::u16string_view item, const std::string& shown);
// Where a person double-clicks the sub-item `column` of the list view's row with the text, in
// screen coordinates: the middle of the cell, the row found and scrolled to as item_clicks does.
// Throws StepRefused as item_clicks does, and when the control is no list view, lacks the
// column or the cell does not show.
POINT cell_point(HWND control, std::u16string_view row, int column, const std::string& shown);

}  // namespace win32
