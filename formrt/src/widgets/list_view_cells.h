#pragma once

#include "list_view_columns.h"

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>

// What list and grid views show in a cell and how they put a row into the control.

// The most a cell's text holds.
constexpr std::size_t cell_text_length = 127;

// The styles the runtime's list and grid views add to theirs, which lose LVS_EDITLABELS: one
// selection, always shown, rows drawn by the runtime.
constexpr DWORD owner_drawn_list_styles = LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED;

// The cell of the row object in the column: the value the column's chain yields on the row,
// shown by the column's type letter with the column's format. A format that is no format of
// the value gives the letter's default. A null row shows nothing; failures are reported.
std::u16string cell_text(CLOOMRUN_AbstractWidget& widget, jobject row, const ListViewColumn& column);

// The text a format item's chain yields on the widget's host object; nothing for no chain or an
// empty text. A boolean column's format gives the text for true at its chain and the one for
// false at the chain that starts with its second child.
std::optional<std::string> column_format(CLOOMRUN_AbstractWidget& widget, ItemHandle format);
std::optional<std::string> boolean_column_format(CLOOMRUN_AbstractWidget& widget, ItemHandle format, bool value);

// Inserts a row of callback texts at the index, its data a lasting reference to the row object
// (none for a null row), which the control's deletion notice releases. False after the
// assertion box of an insertion that failed, with the reference released.
bool insert_row(JNIEnv* env, HWND control, jobject row, int column_count, int index);

// The object a row of the control holds; null for none.
jobject row_object(HWND control, int row);
// Releases every row's reference and clears its data: the control's deletion notices do not
// come when its window goes.
void release_row_references(JNIEnv* env, HWND control);
// The selected row, -1 for none.
int32_t selected_row(HWND control);
// Selects and focuses the row and scrolls it into sight; -1 clears every row's selection and
// focus, as it must select nothing.
void select_row(HWND control, int32_t row);
// The text height of the font the parent window has, else of the widget's own font; 0 when
// neither can be had.
int parent_font_height(CLOOMRUN_CommonControl& widget, HWND parent);

// Answers the control's request for a cell's text with what text gives for the item; the copy
// keeps within the request's buffer. A request for no column's text is left alone.
void answer_cell_text(NMLVDISPINFOW& request, int column_count, const std::function<std::u16string(const LVITEMW&)>& text);
// Releases the reference of the row the control deletes.
void release_deleted_row(JNIEnv* env, const NMHDR* notice);
