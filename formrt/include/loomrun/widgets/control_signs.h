#pragma once

#include <loomstore.h>

// Properties of the controls' own items. A sign named DYNAMIC is an entry of the widget's
// dynamic-property item (44/45/183), bound when it carries 185.

// Buttons (44/65) and labels: the click list is the widget item's 114.
constexpr PropertySign VL_BUTTON = 65;
constexpr PropertySign VL_CANCEL = 102;
constexpr PropertySign VL_DYNAMIC_CANCEL = 230;
constexpr PropertySign VL_PICTURE = 338;
constexpr PropertySign VL_DYNAMIC_PICTURE = 339;
constexpr PropertySign VL_PICTURE_NAME = 340;
constexpr PropertySign VL_DYNAMIC_PICTURE_NAME = 341;
constexpr PropertySign VL_DYNAMIC_MULTILINE = 194;
constexpr PropertySign VL_DYNAMIC_OWNER_DRAWN = 229;
constexpr PropertySign VL_DYNAMIC_DEFAULT = 231;
constexpr PropertySign VL_DYNAMIC_VERTICAL_ALIGNMENT = 232;
constexpr PropertySign VL_DYNAMIC_HORIZONTAL_ALIGNMENT = 198;
// Panels.
constexpr PropertySign VL_DYNAMIC_SUNKEN = 265;

// Radio buttons: the own value is the chain of 44/146/114, or of the dynamic 308.
constexpr PropertySign VL_RADIO = 146;
constexpr PropertySign VL_DYNAMIC_OWN_VALUE = 308;

// Edits: 44/114 holds the text limit (181) and the trim flag (179); the widget item's 114 the
// auto-tab flag (182); 44/45/183/346 the format-lines flag.
constexpr PropertySign VL_TEXT_LIMIT = 181;
constexpr PropertySign VL_AUTO_TAB = 182;
constexpr PropertySign VL_TRIM = 179;
constexpr PropertySign VL_DYNAMIC_TRIM = 191;
constexpr PropertySign VL_FORMAT_LINES = 346;
// Integer edits (44/104): the number base, also its own dynamic sign.
constexpr PropertySign VL_INTEGER_EDIT = 104;
constexpr PropertySign VL_NUMBER_BASE = 141;
// Double edits (44/118): the format item, also its own dynamic sign.
constexpr PropertySign VL_DOUBLE_EDIT = 118;
constexpr PropertySign VL_DOUBLE_FORMAT = 121;
// A range (107) of an edit or range control: maximum, minimum, message, beep flag; a selection
// (111) of a trackbar uses the same bound signs.
constexpr PropertySign VL_RANGE = 107;
constexpr PropertySign VL_MAXIMUM = 105;
constexpr PropertySign VL_MINIMUM = 106;
constexpr PropertySign VL_RANGE_BEEP = 136;
constexpr PropertySign VL_SELECTION = 111;
constexpr PropertySign VL_DYNAMIC_MINIMUM = 202;
constexpr PropertySign VL_DYNAMIC_MAXIMUM = 203;

// Enumeration combo boxes: the choices are the children of 44/114, each with its text (47)
// and its value (53).
constexpr PropertySign VL_CHOICE_TEXT = 47;
constexpr PropertySign VL_CHOICE_VALUE = 53;

// The groups of the range controls under 44.
constexpr PropertySign VL_TRACKBAR = 120;
constexpr PropertySign VL_PROGRESS = 143;
constexpr PropertySign VL_UP_DOWN = 144;

// Date-time pickers: the parts are 114/166 to 114/173 (year, month, day of week, day, hour,
// minute, second, milliseconds), or the dynamic 295 to 302; a calendar is the dynamic 364.
constexpr PropertySign VL_DATE_YEAR = 166;
constexpr PropertySign VL_DYNAMIC_DATE_YEAR = 295;
constexpr PropertySign VL_DYNAMIC_CALENDAR = 364;

// Sub-form containers (44/135): the page list, the selected page's binding; a page or panel
// item's visibility condition and form number.
constexpr PropertySign VL_PAGES = 135;
constexpr PropertySign VL_PAGE_VISIBLE = 95;
constexpr PropertySign VL_FORM_NUMBER = 103;

// Array widgets: the group under 44 (list boxes 110, combo boxes 115, list views 116) holds the
// selection index, or a list box's array of selected indices (111), and the selected item (124).
constexpr PropertySign VL_LIST_BOX = 110;
constexpr PropertySign VL_COMBO_BOX = 115;
constexpr PropertySign VL_LIST_VIEW = 116;
constexpr PropertySign VL_SELECTION_INDEX = 111;
constexpr PropertySign VL_SELECTED_ITEM = 124;
constexpr PropertySign VL_DYNAMIC_COMBO_INDEX = 260;
constexpr PropertySign VL_DYNAMIC_COMBO_ITEM = 261;
constexpr PropertySign VL_DYNAMIC_LIST_MODE = 284;
constexpr PropertySign VL_DYNAMIC_LIST_INDEX = 285;
constexpr PropertySign VL_DYNAMIC_LIST_ITEM = 286;
constexpr PropertySign VL_DYNAMIC_VIEW_INDEX = 303;
constexpr PropertySign VL_DYNAMIC_VIEW_ITEM = 304;

// List views (44/116): the columns (117) and the refresh mode after an in-place edit (180, or
// the dynamic 305). A column item heads its cell chain and holds its type signature (123), width
// (42), title (46, dynamic 211), alignment (134, dynamic 198), format (121), choice source (365)
// and, in its dynamic group 44/183, its font (220, 221, 222); its 44 holds the edit condition
// (97), an enumeration (114), the event after a store (60) and the validity (101, 112).
constexpr PropertySign VL_COLUMNS = 117;
constexpr PropertySign VL_REFRESH_MODE = 180;
constexpr PropertySign VL_DYNAMIC_REFRESH_MODE = 305;
constexpr PropertySign VL_COLUMN_SIGNATURE = 123;
constexpr PropertySign VL_COLUMN_ALIGNMENT = 134;
constexpr PropertySign VL_COLUMN_FORMAT = 121;
constexpr PropertySign VL_CHOICE_SOURCE = 365;

// Tree views: the selected item is 44/140/124, or the dynamic 309.
constexpr PropertySign VL_TREE_VIEW = 140;
constexpr PropertySign VL_DYNAMIC_TREE_ITEM = 309;

// Grid views (44/116/318): the chains of the lower bound (319), the count (320) and the host's
// current index (321).
constexpr PropertySign VL_GRID_ROWS = 318;
constexpr PropertySign VL_GRID_LOWER = 319;
constexpr PropertySign VL_GRID_COUNT = 320;
constexpr PropertySign VL_GRID_CURRENT = 321;

// Grid splitters, read from the widget item: the column (223) and row (224) bands, each with
// its minimum (225) and requested (226) size, and the cells (53), each with its column (227),
// row (228) and, third, the widget item of its child.
constexpr PropertySign VL_SPLITTER_COLUMNS = 223;
constexpr PropertySign VL_SPLITTER_ROWS = 224;
constexpr PropertySign VL_BAND_MINIMUM = 225;
constexpr PropertySign VL_BAND_SIZE = 226;
constexpr PropertySign VL_SPLITTER_CELLS = 53;
constexpr PropertySign VL_CELL_COLUMN = 227;
constexpr PropertySign VL_CELL_ROW = 228;
constexpr ItemPosition cell_widget_position = 3;
