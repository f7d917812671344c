/*
 * Works out where to click to pick an item of a control by its text. item_clicks chooses a routine
 * by window class; the routine reads the items through the control's own messages, insists that
 * the text names a single one and returns screen points in the order to click them. cell_point
 * does the same for one column of a list view row. Nothing is clicked here, but list boxes, list
 * views and tree views may be scrolled to show the item. Every failure goes through refuse, which
 * does not return.
 */
#include "item_clicks.h"

#include <commctrl.h>
#include <text/utf.h>

#include <cstring>
#include <functional>

#include "../ascii_case.h"
#include "../window/geometry.h"
#include "../window/message_queue.h"
#include "../window/window.h"
#include "script_errors.h"

namespace win32 {
namespace {

// What is looked for and how messages describe the control. The text is only a view, so the
// caller's string must outlive the request.
struct ItemRequest {
    HWND control;
    std::u16string_view text;
    std::string shown;

    std::string item() const { return '"' + text::utf16_to_utf8(text) + '"'; }
    [[noreturn]] void not_shown() const { refuse("item " + item() + " of " + shown + " is not shown"); }
};

LRESULT send(HWND control, UINT message, WPARAM wparam, const void* lparam) {
    return send_message(control, message, wparam, reinterpret_cast<LPARAM>(lparam));
}

// The candidates whose text is the item's; throws when there is none.
template <typename Candidate>
std::vector<Candidate> matches(const ItemRequest& request, const std::vector<Candidate>& candidates,
                               const std::function<std::u16string(Candidate)>& text_of) {
    std::vector<Candidate> found;
    for (const Candidate& candidate : candidates) {
        if (text_of(candidate) == request.text) found.push_back(candidate);
    }
    if (found.empty()) refuse("no item " + request.item() + " in " + request.shown);
    return found;
}

// Two items with the same text are refused, since choosing one would be a guess. The vector must
// not be empty: matches ensures that, and tree_view_clicks checks again after dropping items.
template <typename Candidate>
Candidate only(const ItemRequest& request, const std::vector<Candidate>& found) {
    if (found.size() > 1) {
        refuse(request.item() + " names " + std::to_string(found.size()) + " items of " + request.shown);
    }
    return found.front();
}

// An error answer of -1 gives an empty list just as a count of 0 does, and matches then refuses
// the request.
std::vector<int> indices(HWND control, UINT count_message) {
    std::vector<int> all;
    for (int index = 0, count = static_cast<int>(send(control, count_message, 0, nullptr)); index < count; ++index) {
        all.push_back(index);
    }
    return all;
}

// Texts of controls that answer with their length first.
std::u16string measured_text(HWND control, UINT length_message, UINT text_message, int index) {
    const LRESULT length = send(control, length_message, static_cast<WPARAM>(index), nullptr);
    if (length <= 0) return {};
    // The extra unit takes the terminator that the control writes; the resize below cuts it off
    // again.
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    send(control, text_message, static_cast<WPARAM>(index), text.data());
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Texts of controls that only copy into a buffer: the buffer grows until the text fits.
std::u16string copied_text(const std::function<void(std::u16string&)>& copy) {
    for (std::size_t capacity = 256;; capacity *= 2) {
        std::u16string text(capacity, u'\0');
        copy(text);
        text.resize(std::char_traits<char16_t>::length(text.c_str()));
        // A text that fills the buffer may have been cut, so it counts as whole only with a unit
        // to spare: of 256 units, 254 pass and 255 lead to another try with 512. If nothing was
        // copied the zeroed buffer reads as empty and the loop ends.
        if (text.size() + 1 < capacity) return text;
    }
}

POINT centre(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

POINT on_screen(HWND control, POINT client) {
    const POINT origin = client_origin(control);
    return {origin.x + client.x, origin.y + client.y};
}

bool in_client(HWND control, POINT point) {
    RECT client;
    GetClientRect(control, &client);
    // The client rectangle starts at 0, 0, and its right and bottom edges lie just outside it.
    return point.x >= 0 && point.y >= 0 && point.x < client.right && point.y < client.bottom;
}

std::vector<POINT> list_box_clicks(const ItemRequest& request) {
    const HWND control = request.control;
    const int index = only(request, matches<int>(request, indices(control, LB_GETCOUNT), [&](int each) {
                               return measured_text(control, LB_GETTEXTLEN, LB_GETTEXT, each);
                           }));
    RECT row{};
    const auto row_shown = [&] {
        return send(control, LB_GETITEMRECT, static_cast<WPARAM>(index), &row) != LB_ERR &&
               in_client(control, centre(row));
    };
    // A person scrolls the list to the item first.
    if (!row_shown()) send(control, LB_SETTOPINDEX, static_cast<WPARAM>(index), nullptr);
    // The rectangle is fetched anew, because scrolling has moved the row.
    if (!row_shown()) request.not_shown();
    return {on_screen(control, centre(row))};
}

// The dropped list lies below the selection field, one row per item.
std::vector<POINT> combo_box_clicks(const ItemRequest& request) {
    const HWND control = request.control;
    const int index = only(request, matches<int>(request, indices(control, CB_GETCOUNT), [&](int each) {
                               return measured_text(control, CB_GETLBTEXTLEN, CB_GETLBTEXT, each);
                           }));
    // An index of -1 asks for the height of the selection field, not of a row in the list.
    const auto field_height = static_cast<int>(send(control, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), nullptr));
    const auto row_height = static_cast<int>(send(control, CB_GETITEMHEIGHT, 0, nullptr));
    RECT client;
    GetClientRect(control, &client);
    std::vector<POINT> clicks;
    // A closed list first needs a click near the right end of the field to drop it, so the result
    // has two points; an open one needs only the row.
    if (!send(control, CB_GETDROPPEDSTATE, 0, nullptr)) {
        clicks.push_back(on_screen(control, {client.right - field_height / 2, field_height / 2}));
    }
    // With a field 20 high and rows of 16, item 2 is clicked at 20 + 32 + 8 = 60. Item 5 would be
    // at 108, which is refused if the client area ends at 100.
    const POINT row{client.right / 2, field_height + index * row_height + row_height / 2};
    if (row.y >= client.bottom) request.not_shown();
    clicks.push_back(on_screen(control, row));
    return clicks;
}

std::u16string list_view_text(HWND control, int index) {
    return copied_text([&](std::u16string& buffer) {
        // The subitem stays 0, so a row is known by the text of its first column.
        LVITEMW item{};
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        send(control, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), &item);
    });
}

// The middle of the rectangle the control answers for a part of the row, in client
// coordinates; nothing when it answers none.
using PartOfRow = std::function<bool(int row, RECT& rect)>;

// A row is shown when a click on the middle of the part reaches it, not the header above.
POINT list_view_point(const ItemRequest& request, const PartOfRow& part) {
    const HWND control = request.control;
    const int index = only(request, matches<int>(request, indices(control, LVM_GETITEMCOUNT),
                                                 [&](int each) { return list_view_text(control, each); }));
    POINT point{};
    const auto row_shown = [&] {
        RECT rect{};
        if (!part(index, rect)) return false;
        point = centre(rect);
        LVHITTESTINFO hit{};
        hit.pt = point;
        // The hit test answers the index of the row under the point, or -1, so only equality
        // proves that the click reaches this row.
        return in_client(control, point) && send(control, LVM_HITTEST, 0, &hit) == index;
    };
    if (!row_shown()) send(control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), nullptr);
    if (!row_shown()) request.not_shown();
    return on_screen(control, point);
}

std::vector<POINT> list_view_clicks(const ItemRequest& request) {
    return {list_view_point(request, [&](int row, RECT& label) {
        // The message reads the wanted part from left before it overwrites the rectangle, so this
        // has to be set on each call.
        label.left = LVIR_LABEL;
        return send(request.control, LVM_GETITEMRECT, static_cast<WPARAM>(row), &label) != 0;
    })};
}

HTREEITEM tree_item(HWND control, UINT relation, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(send(control, TVM_GETNEXTITEM, relation, item));
}

// Every item from first on, parents before their children.
void collect_tree_items(HWND control, HTREEITEM first, std::vector<HTREEITEM>& items) {
    // Siblings are followed in the loop and only children by recursion, so the call depth is that
    // of the tree. Items in closed branches are collected too.
    for (HTREEITEM item = first; item; item = tree_item(control, TVGN_NEXT, item)) {
        items.push_back(item);
        collect_tree_items(control, tree_item(control, TVGN_CHILD, item), items);
    }
}

std::u16string tree_text(HWND control, HTREEITEM item) {
    return copied_text([&](std::u16string& buffer) {
        TVITEMW fields{};
        fields.mask = TVIF_HANDLE | TVIF_TEXT;
        fields.hItem = item;
        fields.pszText = buffer.data();
        fields.cchTextMax = static_cast<int>(buffer.size());
        send(control, TVM_GETITEMW, 0, &fields);
    });
}

// Every ancestor has to be expanded. A root item has none and always passes, and whether the item
// itself is expanded does not matter.
bool in_open_branch(HWND control, HTREEITEM item) {
    for (HTREEITEM parent = tree_item(control, TVGN_PARENT, item); parent;
         parent = tree_item(control, TVGN_PARENT, parent)) {
        TVITEMW fields{};
        fields.mask = TVIF_HANDLE | TVIF_STATE;
        fields.hItem = parent;
        fields.stateMask = TVIS_EXPANDED;
        send(control, TVM_GETITEMW, 0, &fields);
        if (!(fields.state & TVIS_EXPANDED)) return false;
    }
    return true;
}

// Only items of open branches count: a person sees no others, and opening a branch is a click of
// its own that the program hears of.
std::vector<POINT> tree_view_clicks(const ItemRequest& request) {
    const HWND control = request.control;
    std::vector<HTREEITEM> items;
    collect_tree_items(control, tree_item(control, TVGN_ROOT, nullptr), items);
    std::vector<HTREEITEM> found =
        matches<HTREEITEM>(request, items, [&](HTREEITEM each) { return tree_text(control, each); });
    // Filtering after the match keeps two refusals apart: no such text at all, or only in closed
    // branches. It comes before only, so a namesake in a closed branch does not make the text
    // ambiguous.
    std::erase_if(found, [&](HTREEITEM each) { return !in_open_branch(control, each); });
    if (found.empty()) request.not_shown();
    const HTREEITEM item = only(request, found);
    RECT label{};
    // Each call has to write the handle again, because the previous answer has overwritten it with
    // a rectangle.
    const auto label_shown = [&] {
        // The item goes in where the rectangle comes out.
        std::memcpy(&label, &item, sizeof item);
        // TRUE asks for the rectangle of the text alone instead of the whole line, so its middle
        // lies on the label.
        return send(control, TVM_GETITEMRECT, TRUE, &label) && in_client(control, centre(label));
    };
    if (!label_shown()) send(control, TVM_ENSUREVISIBLE, 0, item);
    if (!label_shown()) request.not_shown();
    return {on_screen(control, centre(label))};
}

std::u16string tab_text(HWND control, int index) {
    return copied_text([&](std::u16string& buffer) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        send(control, TCM_GETITEMW, static_cast<WPARAM>(index), &item);
    });
}

// A tab is clicked in the middle of the rectangle where the control draws it.
std::vector<POINT> tab_clicks(const ItemRequest& request) {
    const HWND control = request.control;
    const int index = only(request, matches<int>(request, indices(control, TCM_GETITEMCOUNT),
                                                 [&](int each) { return tab_text(control, each); }));
    RECT tab{};
    // A tab outside the client area is refused at once; there is no scrolling here as there is for
    // lists and trees.
    if (!send(control, TCM_GETITEMRECT, static_cast<WPARAM>(index), &tab) || !in_client(control, centre(tab))) {
        request.not_shown();
    }
    return {on_screen(control, centre(tab))};
}

// Window class names are compared without regard to case. A handle that find_window does not know
// matches no class.
bool is_class(HWND control, std::u16string_view name) {
    const Window* found = find_window(control);
    return found && equal_ignoring_ascii_case(std::u16string_view(found->window_class->name), name);
}

// Asks for column 0, 1, 2 and so on until the control has none; the number of successful answers
// is the count. Only the width is requested, so no text buffer is needed.
int column_count(HWND control) {
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    int count = 0;
    while (send(control, LVM_GETCOLUMNW, static_cast<WPARAM>(count), &column)) ++count;
    return count;
}

}  // namespace

POINT cell_point(HWND control, std::u16string_view row, int column, const std::string& shown) {
    if (!is_class(control, WC_LISTVIEWW)) refuse(shown + " is no list view");
    // Columns count from 0, so in a list view with 3 columns the highest is 2 and a request for 3
    // is refused.
    if (const int count = column_count(control); column >= count) {
        refuse("no column " + std::to_string(column) + " in " + shown + ", which has " + std::to_string(count) +
               (count == 1 ? " column" : " columns"));
    }
    const ItemRequest request{control, row, shown};
    return list_view_point(request, [&](int index, RECT& cell) {
        // This message takes the column in top and the wanted part in left, then overwrites both
        // with the cell's rectangle.
        cell.top = column;
        cell.left = LVIR_LABEL;
        return send(control, LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), &cell) != 0;
    });
}

// Only a combo box whose list is closed gives two points; each other case gives one.
std::vector<POINT> item_clicks(HWND control, std::u16string_view item, const std::string& shown) {
    const ItemRequest request{control, item, shown};
    if (is_class(control, u"ListBox")) return list_box_clicks(request);
    if (is_class(control, u"ComboBox")) return combo_box_clicks(request);
    if (is_class(control, WC_LISTVIEWW)) return list_view_clicks(request);
    if (is_class(control, WC_TREEVIEWW)) return tree_view_clicks(request);
    if (is_class(control, WC_TABCONTROLW)) return tab_clicks(request);
    refuse(shown + " holds no items to pick");
}

}  // namespace win32
