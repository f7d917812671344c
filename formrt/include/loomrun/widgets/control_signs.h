#pragma once

#include <loomrun/signs.h>

// Signs that the controls read under a meaning of their context.

// A range's beep flag is the validation's.
constexpr PropertySign VL_RANGE_BEEP = VL_BEEP;

// A page or panel item of a sub-form container holds its visibility condition and its form
// number itself.
constexpr PropertySign VL_PAGE_VISIBLE = VL_VISIBLE;
constexpr PropertySign VL_FORM_NUMBER = VL_SETTINGS;

// The selection of an array widget is its selection index.
constexpr PropertySign VL_SELECTION_INDEX = VL_SELECTION;

// A list view column's type signature sits under the type sign, its format under the double
// format's.
constexpr PropertySign VL_COLUMN_SIGNATURE = VL_TYPE;
constexpr PropertySign VL_COLUMN_FORMAT = VL_DOUBLE_FORMAT;

// A grid splitter's cells sit under the choice value's sign; the third child of a cell is the
// widget item of its child.
constexpr PropertySign VL_SPLITTER_CELLS = VL_CHOICE_VALUE;
constexpr ItemPosition cell_widget_position = 3;
