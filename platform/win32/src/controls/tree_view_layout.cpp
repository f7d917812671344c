/*
 * Computes where the lines of a tree view and their parts stand, and finds the node under a point.
 * A line is an index into visible_nodes, counted from the first root, and state.top is the line at
 * the upper edge of the window. Lines share one height, so y follows from the index, while x is
 * built from the node's depth, the image and the measured text. hit_test reverses the same
 * arithmetic, so a change to one side needs the other. Looking up a line walks the shown tree.
 */
#include <algorithm>

#include "tree_view_state.h"

namespace win32 {
namespace {

constexpr int button_size = 9;

bool has_style(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

int image_width(const TreeViewState& state) {
    int width = 0;
    int height = 0;
    // No list, or one that gives no size, takes no room at all; otherwise 2 pixels separate image
    // and text.
    if (!state.images || !ImageList_GetIconSize(state.images, &width, &height)) return 0;
    return width + 2;
}

int text_width(HWND window, const TreeViewState& state, const std::u16string& text) {
    const HDC dc = GetDC(window);
    const HGDIOBJ previous = state.look.font ? SelectObject(dc, state.look.font) : nullptr;
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // The font must be out of the device context before it is released, and the handle stays the
    // look's own.
    if (previous) SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return size.cx;
}

}  // namespace

int line_of(const TreeViewState& state, HTREEITEM item) {
    const std::vector<HTREEITEM> shown = visible_nodes(state);
    const auto found = std::ranges::find(shown, item);
    // -1 stands for a node that is unknown or hidden under a closed ancestor.
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

RECT line_rect(HWND window, const TreeViewState& state, int line) {
    RECT client;
    GetClientRect(window, &client);
    const int top = (line - state.top) * state.item_height;
    return RECT{0, top, client.right, top + state.item_height};
}

// Root nodes stand in the first indent when they have lines or buttons of their own.
int level_left(HWND window, const TreeViewState& state, HTREEITEM item) {
    const int root_column = has_style(window, TVS_LINESATROOT) ? 1 : 0;
    return (depth_of(state, item) + root_column) * state.indent;
}

RECT text_rect(HWND window, TreeViewState& state, HTREEITEM item) {
    const RECT line = line_rect(window, state, line_of(state, item));
    const int left = level_left(window, state, item) + image_width(state);
    // For a node with callback text, node_text asks the parent, so even measuring can send a
    // notice.
    return RECT{left, line.top, left + text_width(window, state, node_text(window, state, item)) + 4, line.bottom};
}

bool shows_button(HWND window, const TreeViewState& state, HTREEITEM item) {
    // A root without TVS_LINESATROOT starts at x 0 and leaves no column to put a button in.
    if (!has_style(window, TVS_HASBUTTONS) || level_left(window, state, item) == 0) return false;
    return has_children(state.nodes.at(item));
}

RECT button_rect(HWND window, const TreeViewState& state, HTREEITEM item) {
    const RECT line = line_rect(window, state, line_of(state, item));
    // The button sits in the middle of the indent column just left of the node: left 38 and indent
    // 19 give centre 29, so it covers 25 up to but not including 34.
    const int centre_x = level_left(window, state, item) - state.indent / 2;
    const int centre_y = (line.top + line.bottom) / 2;
    return RECT{centre_x - button_size / 2, centre_y - button_size / 2, centre_x + button_size / 2 + 1,
                centre_y + button_size / 2 + 1};
}

int visible_line_count(HWND window, const TreeViewState& state) {
    RECT client;
    GetClientRect(window, &client);
    // Counts whole lines only: a height of 100 with lines of 18 gives 5. item_height must be above
    // zero here and in hit_test.
    return static_cast<int>(client.bottom) / state.item_height;
}

HTREEITEM hit_test(HWND window, TreeViewState& state, POINT point, UINT& flags) {
    RECT client;
    GetClientRect(window, &client);
    if (point.y < 0 || point.y >= client.bottom) {
        flags = point.y < 0 ? TVHT_ABOVE : TVHT_BELOW;
        return nullptr;
    }
    const std::vector<HTREEITEM> shown = visible_nodes(state);
    const int line = state.top + point.y / state.item_height;
    if (line >= static_cast<int>(shown.size())) {
        flags = TVHT_NOWHERE;
        return nullptr;
    }
    const HTREEITEM item = shown[static_cast<std::size_t>(line)];
    const int left = level_left(window, state, item);
    const RECT text = text_rect(window, state, item);
    if (point.x < left) {
        // The whole last indent column counts as the button, over the full line height, which is a
        // larger target than button_rect.
        const bool on_button = shows_button(window, state, item) && point.x >= left - state.indent;
        flags = on_button ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    } else if (point.x < text.left) {
        flags = TVHT_ONITEMICON;
    } else {
        flags = point.x < text.right ? TVHT_ONITEMLABEL : TVHT_ONITEMRIGHT;
    }
    return item;
}

void ensure_visible(HWND window, TreeViewState& state, HTREEITEM item) {
    // Opens the ancestors directly, without expansion notices. This must happen before line_of,
    // which finds no line for a hidden node. The item has to exist, since at() throws otherwise.
    for (HTREEITEM each = state.nodes.at(item).parent; each; each = state.nodes.at(each).parent) {
        state.nodes.at(each).state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    }
    const int line = line_of(state, item);
    const int page = std::max(1, visible_line_count(window, state));
    const int top = line < state.top ? line : std::max(state.top, line - page + 1);
    if (top != state.top) state.top = top;
    InvalidateRect(window, nullptr, TRUE);
}

void measure_lines(HWND window, TreeViewState& state) {
    state.item_height = std::max(16, line_height(window, state.look) + 3);
}

}  // namespace win32
