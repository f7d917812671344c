/*
 * Reads the column descriptions of a list or grid view from the form's items, puts them into the
 * control as header columns, and paints rows from them. Read fills the one shared list; insertion,
 * title updates, drawing and height measuring only read it, so Read has to come first. A column's
 * position in that list is also its index in the control, which is how widths, titles and cells
 * are matched. Failures go through one helper that shows the assertion box, and the method then
 * answers false.
 */
#include "list_view_columns.h"

#include "loomrun/binding.h"
#include "loomrun/drawing.h"
#include "loomrun/error_boxes.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/colours.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "forms/item_children.h"
#include "host_table.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t title_length = 63;
constexpr std::size_t drawn_length = 255;
constexpr int text_margin = 2;
constexpr int row_gap = 2;

enum Alignment { left_aligned = 0, centred = 1, right_aligned = 2 };

// Answers false in every case, so a caller can report the fault and leave with a single return
// statement.
bool column_fault(CLOOMRUN_AbstractWidget& widget, const char* unit, int line) {
    describe_host_exception(widget.host_table());
    assertion_failed(unit, line);
    return false;
}

// A column without a face item gets a null font, and its size and style are then not looked up.
// FontHeight skips such columns.
gdi::OwnedFont column_font(CLOOMRUN_AbstractWidget& widget, ItemHandle dynamic) {
    ItemHandle face_item = widget.GetProp(dynamic, VL_DYNAMIC_FONT_FACE);
    if (face_item == nullptr) return nullptr;
    const WideText face = widget.GetDynamicStr(face_item, face_item);
    ItemHandle size_item = widget.GetProp(dynamic, VL_DYNAMIC_FONT_SIZE);
    ItemHandle style_item = widget.GetProp(dynamic, VL_DYNAMIC_FONT_STYLE);
    return font_from_style(face.get(), widget.GetDynamicInt(size_item, size_item),
                           widget.GetDynamicInt(style_item, style_item));
}

// The column's title, evaluated now on the widget's host object: its bound title when that
// carries the marker, else its static one; at most 63 characters.
std::u16string column_title(CLOOMRUN_AbstractWidget& widget, const ListViewColumn& column) {
    ItemHandle title = widget.PreferDynamic(
        widget.GetProp(column.item, VL_TITLE),
        widget.GetProp(column.item, VL_PROPERTIES, VL_DYNAMIC_PROPERTIES, VL_DYNAMIC_TITLE));
    ItemHandle chain = widget.GetProp(title, VL_NEXT);
    if (chain == nullptr) return {};
    const char16_t* text = loomrun_get_string(widget.host_table(), widget.host_object(), chain);
    std::u16string shown = text != nullptr ? text : u"";
    check_widget_exception(&widget, widget.window_class(), u"List View Control Exception (create - Title)");
    if (shown.size() > title_length) shown.resize(title_length);
    return shown;
}

// The structure points into the caller's title, so that string must stay alive and unchanged until
// the message has been sent. The header text is left-aligned whatever the column's alignment,
// which applies to the cells that DrawRow paints.
LVCOLUMNW column_fields(int index, int32_t width, std::u16string& title) {
    LVCOLUMNW fields{};
    fields.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    fields.fmt = LVCFMT_LEFT;
    fields.cx = width;
    fields.pszText = title.data();
    fields.iSubItem = index;
    return fields;
}

// Where the text starts for the alignment; nothing for an alignment the form may not hold.
std::optional<std::pair<UINT, int>> text_anchor(int32_t alignment, const RECT& cell) {
    switch (alignment) {
    case left_aligned: return std::pair<UINT, int>{TA_LEFT, cell.left + text_margin};
    case centred: return std::pair<UINT, int>{TA_CENTER, (cell.left + cell.right) / 2};
    case right_aligned: return std::pair<UINT, int>{TA_RIGHT, cell.right - text_margin};
    default: return std::nullopt;
    }
}

// A selected row takes the system highlight colours and ignores the widget's own. For other rows
// each own colour is set separately, and the device context keeps its present colour where the
// widget has none.
void set_row_colours(CLOOMRUN_CommonControl& widget, HDC dc, bool selected) {
    if (selected) {
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        return;
    }
    if (has_own_colour(widget.colour())) SetBkColor(dc, widget.colour());
    if (const std::optional<COLORREF> text = own_colour(widget.TextColour())) SetTextColor(dc, *text);
}

}  // namespace

// Looks for the class name anywhere in the signature, with slashes or points, so
// "Ljava/lang/String;" gives 'S' and not 'L', while "I" gives 'I'. An empty signature gives 0,
// which selects no cell editor.
char type_letter(std::u16string_view signature) {
    if (signature.find(u"java/lang/String") != std::u16string_view::npos ||
        signature.find(u"java.lang.String") != std::u16string_view::npos)
        return 'S';
    return signature.empty() ? 0 : static_cast<char>(signature.front());
}

// Starts from an empty list, so reading again replaces the former columns. When a column is
// faulty, those read before it stay in the list and the rest are not read.
bool ListViewColumns::Read(CLOOMRUN_CommonControl& widget, const char* unit, bool with_fonts_and_choices) {
    columns_.clear();
    for (ItemHandle item : children_of(widget.GetProp(widget.widget_item(), VL_PROPERTIES, VL_LIST_VIEW, VL_COLUMNS))) {
        ListViewColumn column;
        column.item = item;
        column.properties = widget.GetProp(item, VL_PROPERTIES);
        ItemHandle dynamic = widget.GetProp(item, VL_PROPERTIES, VL_DYNAMIC_PROPERTIES);
        ItemHandle signature = widget.GetProp(item, VL_COLUMN_SIGNATURE);
        const WideText signature_text = signature != nullptr ? widget.GetPropStr(signature) : nullptr;
        if (signature_text == nullptr) return column_fault(widget, unit, 2385);
        column.signature = signature_text.get();
        ItemHandle width = widget.GetProp(item, VL_WIDTH);
        if (width == nullptr) return column_fault(widget, unit, 2391);
        column.width = widget.GetPropInt(width);
        column.alignment = widget.GetDynamicInt(widget.GetProp(item, VL_COLUMN_ALIGNMENT),
                                                widget.GetProp(dynamic, VL_DYNAMIC_HORIZONTAL_ALIGNMENT));
        column.format =
            widget.PreferDynamic(widget.GetProp(item, VL_COLUMN_FORMAT), widget.GetProp(dynamic, VL_COLUMN_FORMAT));
        if (with_fonts_and_choices) {
            column.choice_source = widget.GetProp(item, VL_CHOICE_SOURCE);
            // The static choice source wins here; the dynamic one is looked up only when the
            // static one is absent.
            if (column.choice_source == nullptr) column.choice_source = widget.GetProp(dynamic, VL_CHOICE_SOURCE);
            column.font = column_font(widget, dynamic);
        }
        // Appending in item order keeps the list position equal to the column index in the
        // control.
        columns_.push_back(std::move(column));
    }
    return true;
}

bool ListViewColumns::Insert(CLOOMRUN_CommonControl& widget, HWND control, const char* unit) const {
    for (int index = 0; index < column_count(); ++index) {
        std::u16string title = column_title(widget, (*this)[index]);
        LVCOLUMNW fields = column_fields(index, column_widths()[index], title);
        // The message answers the new column's index, or -1 on failure. Columns inserted before a
        // failure stay in the control.
        if (SendMessageW(control, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&fields)) == -1)
            return column_fault(widget, unit, 2456);
    }
    return true;
}

bool ListViewColumns::UpdateTitles(CLOOMRUN_CommonControl& widget, HWND control, const char* unit) const {
    for (int index = 0; index < column_count(); ++index) {
        ItemHandle bound = widget.GetProp(column_items()[index], VL_PROPERTIES, VL_DYNAMIC_PROPERTIES, VL_DYNAMIC_TITLE);
        // Titles without the dynamic marker cannot have changed since insertion, so they are not
        // evaluated again.
        if (widget.GetProp(bound, VL_DYNAMIC) == nullptr) continue;
        std::u16string title = column_title(widget, (*this)[index]);
        LVCOLUMNW fields = column_fields(index, column_widths()[index], title);
        // Narrows the mask to the text, so the control ignores the width filled in above and a
        // width the user has dragged survives the update.
        fields.mask = LVCF_TEXT;
        if (!SendMessageW(control, LVM_SETCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&fields)))
            return column_fault(widget, unit, 2479);
    }
    return true;
}

// Cells are laid out from left to right, each starting where the one before it ended: with a row
// at 0 and widths 100 and 50 they span 0 to 100 and 100 to 150. An unknown alignment stops the row
// there, with the cells to its left already painted.
bool ListViewColumns::DrawRow(CLOOMRUN_CommonControl& widget, const DRAWITEMSTRUCT& item,
                              const std::function<std::u16string(int column)>& cell_text, const char* unit) const {
    const HDC dc = item.hDC;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    set_row_colours(widget, dc, selected);
    // Left and right both start at the row's left edge, because the loop moves left to the
    // previous right before it adds a width. The bottom stays short of the row's by the gap: a row
    // from 40 to 60 has cells from 40 to 58.
    RECT cell{item.rcItem.left, item.rcItem.top, item.rcItem.left, item.rcItem.bottom - row_gap};
    bool drawn = true;
    for (int index = 0; index < column_count() && drawn; ++index) {
        cell.left = cell.right;
        // The width comes from the control and not from the column description, as the user can
        // resize columns in the header.
        cell.right = cell.left + static_cast<LONG>(SendMessageW(item.hwndItem, LVM_GETCOLUMNWIDTH, index, 0));
        const std::optional<std::pair<UINT, int>> anchor = text_anchor(column_alignments()[index], cell);
        if (!anchor) {
            describe_host_exception(widget.host_table());
            assertion_failed_text("Bad alignmet tag", unit, 2512);
            drawn = false;
            break;
        }
        std::u16string text = cell_text(index);
        if (text.size() > drawn_length) text.resize(drawn_length);
        // The zeroed buffer has two characters more than the longest text, so even a text cut to
        // 255 is followed by a terminator, which the view built from it below relies on to find
        // the length.
        std::array<char16_t, drawn_length + 2> fitted{};
        text.copy(fitted.data(), text.size());
        fit_text_ellipsis(dc, fitted.data(), static_cast<int>(drawn_length + 1), cell.right - cell.left);
        const gdi::Selected font(dc, column_fonts()[index].get());
        SetTextAlign(dc, anchor->first);
        const std::u16string_view shown(fitted.data());
        // The opaque flag fills the whole cell with the background colour, so an empty text still
        // paints its cell and the highlight has no holes. Clipping keeps the text out of the
        // neighbouring cells.
        ExtTextOutW(dc, anchor->second, cell.top, ETO_CLIPPED | ETO_OPAQUE, &cell, shown.data(),
                    static_cast<UINT>(shown.size()), nullptr);
    }
    // Replaces the highlight colours, so they do not linger on the device context. The loop is
    // left with a break and not a return on a bad alignment so that this still runs.
    if (selected) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    }
    return drawn;
}

// Measures each font by selecting it into the given device context. With text heights of 13 and 16
// the answer is 16; a font whose metrics cannot be read does not count.
int ListViewColumns::FontHeight(HDC dc) const {
    int height = 0;
    for (const gdi::OwnedFont& held : column_fonts()) {
        if (!held) continue;
        const gdi::Selected font(dc, held.get());
        TEXTMETRICW metrics{};
        if (GetTextMetricsW(dc, &metrics)) height = std::max(height, static_cast<int>(metrics.tmHeight));
    }
    return height;
}
