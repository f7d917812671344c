/*
 * Serves a list view whose cells hold no text: rows are inserted with text callbacks, and the text
 * is made when the control asks for it. Each item's lParam carries a global reference to its host
 * row object, or 0. For a request, answer_cell_text checks the buffer and copies what the caller's
 * function returns, while cell_text reads the row by the column's type and formats it. A reference
 * made by insert_row must be deleted exactly once, whether after a failed insert, with its deleted
 * item, or for all rows together.
 */
#include "list_view_cells.h"

#include "loomrun/binding.h"
#include "loomrun/drawing.h"
#include "loomrun/error_boxes.h"
#include "loomrun/link_signs.h"
#include "loomrun/number_text.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "forms/item_children.h"
#include "host_table.h"

#include "text/utf.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr int text_buffer_size = 256;
constexpr UINT selected_and_focused = LVIS_SELECTED | LVIS_FOCUSED;
constexpr UINT every_state = 0x0F;

// The limit counts UTF-16 units; cell_text applies it to the text of every known type.
std::u16string limited(std::u16string text) {
    if (text.size() > cell_text_length) text.resize(cell_text_length);
    return text;
}

std::u16string wide(const std::string& text) { return text::utf8_to_utf16(text); }

std::optional<std::string> chain_text(CLOOMRUN_AbstractWidget& widget, ItemHandle chain, const char16_t* context) {
    if (chain == nullptr) return std::nullopt;
    const char16_t* text = loomrun_get_string(widget.host_table(), widget.host_object(), chain);
    std::optional<std::string> found;
    // An empty string counts as no format, just as a missing chain does, so the callers fall back
    // to their own default.
    if (text != nullptr && *text != u'\0') found = text::utf16_to_utf8(text);
    check_widget_exception(&widget, widget.window_class(), context);
    return found;
}

// The format when it takes the value's kind; nothing otherwise.
std::optional<std::string> usable(std::optional<std::string> format, FormatArgument argument) {
    // A text format on an integer column, for instance, is dropped here, and the cell is shown as
    // if the column had no format.
    if (format && !is_format_of(*format, argument)) return std::nullopt;
    return format;
}

std::u16string boolean_text(CLOOMRUN_AbstractWidget& widget, jobject row, const ListViewColumn& column) {
    const bool value = loomrun_get_boolean(widget.host_table(), row, column.item) != 0;
    check_widget_exception(&widget, widget.window_class(), u"List Veiw Control Exception (boolean out)");
    // True and false may have different formats, so the value helps to choose one; the format then
    // receives it as 1 or 0.
    const auto format = usable(boolean_column_format(widget, column.format, value), FormatArgument::integer);
    if (format) return wide(format_int(*format, value));
    return value ? u"True" : u"False";
}

std::u16string character_text(CLOOMRUN_AbstractWidget& widget, jobject row, const ListViewColumn& column) {
    const char value = loomrun_get_character(widget.host_table(), row, column.item);
    check_widget_exception(&widget, widget.window_class(), u"List Veiw Control Exception (character out)");
    const auto format = usable(column_format(widget, column.format), FormatArgument::integer);
    // The unsigned cast comes first because char may be signed: 0xE9 is then formatted as 233, not
    // -23, and without a format it becomes U+00E9.
    if (format) return wide(format_int(*format, static_cast<unsigned char>(value)));
    return std::u16string(1, static_cast<char16_t>(static_cast<unsigned char>(value)));
}

std::u16string double_text(CLOOMRUN_AbstractWidget& widget, jobject row, const ListViewColumn& column) {
    const double value = loomrun_get_double(widget.host_table(), row, column.item);
    check_widget_exception(&widget, widget.window_class(), u"List Veiw Control Exception (double out)");
    const auto format = usable(column_format(widget, column.format), FormatArgument::real);
    return wide(format_double(format.value_or(default_double_format), value));
}

// The text of the first entry of the enumeration whose value is the row's; its format is not used.
std::u16string enumeration_text(CLOOMRUN_AbstractWidget& widget, jobject row, int32_t value, ItemHandle entries) {
    JNIEnv* env = widget.host_table();
    for (ItemHandle entry : children_of(entries)) {
        // The entry's value is read from the row object, not from the widget's host object, so the
        // chains of an enumeration must fit the rows.
        const int32_t entry_value = loomrun_get_integer(env, row, widget.GetProp(entry, VL_CHOICE_VALUE, VL_NEXT));
        check_widget_exception(&widget, widget.window_class(), u"Out Enum Listbox Exception [1]");
        if (entry_value != value) continue;
        ItemHandle text_chain = widget.GetProp(entry, VL_CHOICE_TEXT, VL_NEXT);
        // The first matching entry decides: without a text chain the cell stays empty, and no
        // later entry with the same value is tried. A value that matches no entry also gives an
        // empty cell.
        if (text_chain == nullptr) return {};
        const char16_t* text = loomrun_get_string(env, row, text_chain);
        std::u16string found = text != nullptr ? text : u"";
        check_widget_exception(&widget, widget.window_class(), u"Out Enum Listbox Exception [2]");
        return found;
    }
    return {};
}

std::u16string integer_text(CLOOMRUN_AbstractWidget& widget, jobject row, const ListViewColumn& column) {
    const int32_t value = loomrun_get_integer(widget.host_table(), row, column.item);
    check_widget_exception(&widget, widget.window_class(), u"List Veiw Control Exception (integer out)");
    // Enumeration entries take precedence over the column's format, which is then not even read.
    if (ItemHandle entries = widget.GetProp(column.properties, VL_VALUE); entries != nullptr)
        return enumeration_text(widget, row, value, entries);
    const auto format = usable(column_format(widget, column.format), FormatArgument::integer);
    return wide(format_int(format.value_or("%d"), value));
}

std::u16string string_text(CLOOMRUN_AbstractWidget& widget, jobject row, const ListViewColumn& column) {
    const char16_t* found = loomrun_get_string(widget.host_table(), row, column.item);
    std::u16string value = found != nullptr ? found : u"";
    check_widget_exception(&widget, widget.window_class(), u"List Veiw Control Exception (string out)");
    const auto format = usable(column_format(widget, column.format), FormatArgument::text);
    // The formatting works on UTF-8, so the value is converted there and back; without a format it
    // stays untouched.
    if (format) return wide(format_text(*format, text::utf16_to_utf8(value)));
    return value;
}

}  // namespace

std::optional<std::string> column_format(CLOOMRUN_AbstractWidget& widget, ItemHandle format) {
    return chain_text(widget, widget.GetProp(format, VL_NEXT), u"List View Exception (column format failed)");
}

std::optional<std::string> boolean_column_format(CLOOMRUN_AbstractWidget& widget, ItemHandle format, bool value) {
    ItemHandle chain = nullptr;
    if (value) {
        chain = widget.GetProp(format, VL_NEXT);
    } else if (format != nullptr && vlf_get_children_count(format) >= 2) {
        // The format for false is the second child of the format item. With a single child the
        // chain stays null and a false cell shows the plain word False, while true can still be
        // formatted.
        chain = vlf_item_by_position(format, vlf_get_next_prop_position(format, vlf_get_first_prop_position(format)));
    }
    return chain_text(widget, chain, u"List View Exception (boolean column format failed)");
}

std::u16string cell_text(CLOOMRUN_AbstractWidget& widget, jobject row, const ListViewColumn& column) {
    // A row without an object has empty cells, whereas a column of an unknown type shows a
    // question mark.
    if (row == nullptr) return {};
    switch (type_letter(column.signature)) {
    case 'B':
    case 'Z': return limited(boolean_text(widget, row, column));
    case 'C': return limited(character_text(widget, row, column));
    case 'D':
    case 'R': return limited(double_text(widget, row, column));
    case 'I': return limited(integer_text(widget, row, column));
    case 'S':
    case 'j': return limited(string_text(widget, row, column));
    default: return u"?";
    }
}

bool insert_row(JNIEnv* env, HWND control, jobject row, int column_count, int index) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    item.iItem = index;
    item.pszText = LPSTR_TEXTCALLBACKW;
    item.cchTextMax = text_buffer_size;
    // The item outlives this call, and a local reference would not, so the item gets a global one.
    item.lParam = reinterpret_cast<LPARAM>(row != nullptr ? env->NewGlobalRef(row) : nullptr);
    if (SendMessageW(control, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)) == -1) {
        // No item took the reference, so no delete notice will ever release it; it has to go here.
        if (item.lParam != 0) env->DeleteGlobalRef(reinterpret_cast<jobject>(item.lParam));
        describe_host_exception(env);
        assertion_failed("ListViewStuff", 71);
        return false;
    }
    // The insert fills only the first column. With three columns, sub-items 1 and 2 still need
    // their text callback set.
    for (int sub_item = 1; sub_item < column_count; ++sub_item) {
        LVITEMW text{};
        text.iSubItem = sub_item;
        text.pszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(control, LVM_SETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text));
    }
    return true;
}

jobject row_object(HWND control, int row) {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    // Null stands both for a row that does not exist and for one inserted without an object.
    if (!SendMessageW(control, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return nullptr;
    return reinterpret_cast<jobject>(item.lParam);
}

void release_row_references(JNIEnv* env, HWND control) {
    const auto count = static_cast<int>(SendMessageW(control, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        const jobject object = row_object(control, row);
        if (object == nullptr) continue;
        LVITEMW cleared{};
        cleared.mask = LVIF_PARAM;
        cleared.iItem = row;
        // The lParam is cleared before the reference is deleted. A later delete notice then
        // carries 0, and release_deleted_row does not release the same object again; a second run
        // of this loop skips the row too.
        SendMessageW(control, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&cleared));
        env->DeleteGlobalRef(object);
    }
}

int32_t selected_row(HWND control) {
    // The search starts before the first row, so several selected rows give the topmost, and none
    // gives -1.
    return static_cast<int32_t>(SendMessageW(control, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void select_row(HWND control, int32_t row) {
    LVITEMW item{};
    // Row -1 addresses all items in LVM_SETITEMSTATE, so selection and focus are taken from every
    // row. For a real row the wider mask also clears the cut and drop-highlight states, since only
    // two of its bits are set in the new state.
    item.stateMask = row == -1 ? selected_and_focused : every_state;
    item.state = row == -1 ? 0 : selected_and_focused;
    SendMessageW(control, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    if (row != -1) SendMessageW(control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

int parent_font_height(CLOOMRUN_CommonControl& widget, HWND parent) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(parent, WM_GETFONT, 0, 0));
    // Declared outside the branch so that the font lives until the measuring is done. Locals end
    // in reverse order: the selection first, then the device context, and the font last, as a font
    // must not be deleted while it is selected.
    gdi::OwnedFont made;
    // WM_GETFONT gives null when the parent uses the system font; the widget's own font settings
    // are used then.
    if (font == nullptr) {
        made = font_from_style(widget.font_face(), widget.font_size(), widget.font_style());
        font = made.get();
    }
    if (font == nullptr) return 0;
    const gdi::WindowDc dc(parent);
    const gdi::Selected selected(dc.get(), font);
    TEXTMETRICW metrics{};
    return GetTextMetricsW(dc.get(), &metrics) ? static_cast<int>(metrics.tmHeight) : 0;
}

void answer_cell_text(NMLVDISPINFOW& request, int column_count,
                      const std::function<std::u16string(const LVITEMW&)>& text) {
    LVITEMW& item = request.item;
    // Only a request for text with room for at least the terminator is answered.
    if (!(item.mask & LVIF_TEXT) || item.pszText == nullptr || item.cchTextMax <= 0) return;
    if (item.iSubItem < 0 || item.iSubItem >= column_count) return;
    const std::u16string shown = text(item);
    // One unit is kept for the terminator, which copy does not write: a buffer of 256 takes at
    // most 255 units, and a buffer of 1 gets only the terminator.
    const std::size_t copied = std::min(shown.size(), static_cast<std::size_t>(item.cchTextMax - 1));
    shown.copy(item.pszText, copied);
    item.pszText[copied] = u'\0';
}

void release_deleted_row(JNIEnv* env, const NMHDR* notice) {
    // Zero marks a row that had no object or whose reference release_row_references has already
    // deleted.
    if (const LPARAM row = reinterpret_cast<const NMLISTVIEW*>(notice)->lParam; row != 0)
        env->DeleteGlobalRef(reinterpret_cast<jobject>(row));
}
