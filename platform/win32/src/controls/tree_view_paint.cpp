/*
 * Paints the tree from the laid-out state, one line per node whose ancestors are all expanded. The
 * background goes down first, then the nodes from the scrolled top line on, until a line starts
 * below the client area. Within a line the order is lines, button, image, text and focus frame, so
 * later parts cover earlier ones. Asking for a node's text can call the parent, which may change
 * the tree in the middle of a paint, so handles are looked up again before use.
 */
#include "tree_view_state.h"

namespace win32 {
namespace {

bool has_style(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

// FillRect leaves out the right and bottom edges, so a rectangle from x to x + 1 is one pixel
// wide. The system owns the brush, so nobody deletes it.
void fill(HDC dc, RECT rect, int colour) { FillRect(dc, &rect, GetSysColorBrush(colour)); }

// A boxed plus or minus.
void draw_button(HDC dc, RECT box, bool expanded) {
    fill(dc, box, COLOR_WINDOW);
    FrameRect(dc, &box, GetSysColorBrush(COLOR_GRAYTEXT));
    // An odd size centres the bars: a box from 0 to 9 has its middle at 4, and the bars cover
    // pixels 2 to 6.
    const int middle_x = (box.left + box.right) / 2;
    const int middle_y = (box.top + box.bottom) / 2;
    fill(dc, RECT{box.left + 2, middle_y, box.right - 2, middle_y + 1}, COLOR_WINDOWTEXT);
    if (!expanded) fill(dc, RECT{middle_x, box.top + 2, middle_x + 1, box.bottom - 2}, COLOR_WINDOWTEXT);
}

// The line from the node's column to its text, the column up to the sibling above and down
// to the one below, and the columns of ancestors whose siblings follow further down.
void draw_lines(HWND window, const TreeViewState& state, HDC dc, HTREEITEM item, RECT line) {
    for (HTREEITEM ancestor = state.nodes.at(item).parent; ancestor; ancestor = state.nodes.at(ancestor).parent) {
        const int x = level_left(window, state, ancestor) - state.indent / 2;
        // A last sibling has nothing further down to connect to, so its column stays empty beside
        // its descendants.
        if (x >= 0 && siblings_of(state, ancestor).back() != ancestor) {
            fill(dc, RECT{x, line.top, x + 1, line.bottom}, COLOR_GRAYTEXT);
        }
    }
    const int column_x = level_left(window, state, item) - state.indent / 2;
    const int middle_y = (line.top + line.bottom) / 2;
    // With an indent of 19, a level that starts at 0 has its column at -9, outside the window, so
    // it gets no lines.
    if (column_x < 0) return;
    fill(dc, RECT{column_x, middle_y, level_left(window, state, item), middle_y + 1}, COLOR_GRAYTEXT);
    const std::vector<HTREEITEM>& level = siblings_of(state, item);
    const bool last = level.back() == item;
    // Only the first root has neither a parent nor a sibling above, so its column starts at the
    // middle. A sole root gets an empty column and just the line to its text.
    const bool first_root = !state.nodes.at(item).parent && level.front() == item;
    fill(dc, RECT{column_x, first_root ? middle_y : line.top, column_x + 1, last ? middle_y : line.bottom},
         COLOR_GRAYTEXT);
}

void draw_node(HWND window, TreeViewState& state, HDC dc, HTREEITEM item, RECT line) {
    const TreeNode& node = state.nodes.at(item);
    // A copy, because the text callback may delete the node and leave the reference dangling; node
    // itself is not read once the text is asked for.
    const UINT node_state = node.state;
    if (has_style(window, TVS_HASLINES)) draw_lines(window, state, dc, item, line);
    if (shows_button(window, state, item))
        draw_button(dc, button_rect(window, state, item), node_state & TVIS_EXPANDED);
    if (state.images) {
        const int image = (node_state & TVIS_SELECTED) ? node.selected_image : node.image;
        ImageList_Draw(state.images, image, dc, level_left(window, state, item), line.top, ILD_NORMAL);
    }
    RECT text = text_rect(window, state, item);
    const bool focused = GetFocus() == window;
    const bool highlighted = (node_state & TVIS_DROPHILITED) ||
                             ((node_state & TVIS_SELECTED) && (focused || has_style(window, TVS_SHOWSELALWAYS)));
    COLORREF colour = IsWindowEnabled(window) ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT);
    if (highlighted) {
        // A drop target is drawn strong even without the focus. A selection kept by
        // TVS_SHOWSELALWAYS turns to the button face colour and keeps the normal text colour.
        const bool strong = focused || (node_state & TVIS_DROPHILITED);
        fill(dc, text, strong ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
        if (strong) colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    SetTextColor(dc, colour);
    const std::u16string shown = node_text(window, state, item);
    RECT inside{text.left + 2, text.top, text.right, text.bottom};
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &inside,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (focused && (node_state & TVIS_SELECTED)) DrawFocusRect(dc, &text);
}

}  // namespace

void paint_tree_view(HWND window, TreeViewState& state, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    fill(dc, client, COLOR_WINDOW);
    if (state.look.font) SelectObject(dc, state.look.font);
    SetBkMode(dc, TRANSPARENT);
    const std::vector<HTREEITEM> shown = visible_nodes(state);
    for (int line = state.top; line < static_cast<int>(shown.size()); ++line) {
        const RECT rect = line_rect(window, state, line);
        if (rect.top >= client.bottom) break;
        // A callback text may have the parent delete nodes while the tree paints.
        if (!find_node(state, shown[static_cast<std::size_t>(line)])) continue;
        draw_node(window, state, dc, shown[static_cast<std::size_t>(line)], rect);
    }
}

}  // namespace win32
