/*
 * Answers the TVM_ messages of a tree view by unpacking their parameters and calling the node and
 * layout functions. handle_tree_message is the entry point; a message it doesn't know yields an
 * empty optional, and the caller goes on with it. Handles come from outside and may be stale, so
 * they are checked with find_node before any function that requires an existing node. Expansion
 * and selection asked for here reach the same code as user input, but expansion is marked as not
 * coming from the user.
 */
#include <algorithm>
#include <cstring>

#include "../window/text_buffer.h"
#include "tree_view_state.h"

namespace win32 {
namespace {

void redraw(HWND window) { InvalidateRect(window, nullptr, TRUE); }

LRESULT answer(HTREEITEM item) { return reinterpret_cast<LRESULT>(item); }

// The node step places after the item in the sequence, or null.
HTREEITEM step_from(const std::vector<HTREEITEM>& sequence, HTREEITEM item, int step) {
    const auto found = std::ranges::find(sequence, item);
    if (found == sequence.end()) return nullptr;
    // Signed arithmetic lets a step before the first element come out as -1 and fail the range
    // check instead of wrapping around.
    const auto position = found - sequence.begin() + step;
    return position >= 0 && position < static_cast<std::ptrdiff_t>(sequence.size())
               ? sequence[static_cast<std::size_t>(position)]
               : nullptr;
}

// Only the relations of shown lines walk the tree for them, so walking a large tree by
// children and siblings stays linear.
HTREEITEM next_item(TreeViewState& state, UINT relation, HTREEITEM item) {
    switch (relation) {
        case TVGN_ROOT: return state.roots.empty() ? nullptr : state.roots.front();
        case TVGN_CARET: return state.selected;
        case TVGN_DROPHILITE: return state.drop_target;
        case TVGN_FIRSTVISIBLE: {
            const std::vector<HTREEITEM> shown = visible_nodes(state);
            // top is checked against the count because an empty tree has no line even at 0.
            return state.top < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(state.top)] : nullptr;
        }
        case TVGN_LASTVISIBLE: {
            const std::vector<HTREEITEM> shown = visible_nodes(state);
            // This is the last line of the opened tree, whether or not it is scrolled into the
            // window.
            return shown.empty() ? nullptr : shown.back();
        }
        default: break;
    }
    // Null and TVI_ROOT both stand for the invisible root, which has no TreeNode; asking for its
    // first child means asking for the first root.
    if (relation == TVGN_CHILD && (!item || item == TVI_ROOT)) return next_item(state, TVGN_ROOT, nullptr);
    const TreeNode* node = find_node(state, item);
    if (!node) return nullptr;
    switch (relation) {
        case TVGN_NEXT: return step_from(siblings_of(state, item), item, 1);
        case TVGN_PREVIOUS: return step_from(siblings_of(state, item), item, -1);
        case TVGN_PARENT: return node->parent;
        case TVGN_CHILD: return node->children.empty() ? nullptr : node->children.front();
        // A node hidden under a closed ancestor isn't in the list, so it has no visible neighbour
        // and the answer is null.
        case TVGN_NEXTVISIBLE: return step_from(visible_nodes(state), item, 1);
        case TVGN_PREVIOUSVISIBLE: return step_from(visible_nodes(state), item, -1);
        default: return nullptr;
    }
}

LRESULT select_item(HWND window, TreeViewState& state, UINT relation, HTREEITEM item) {
    switch (relation) {
        case TVGN_CARET: return select_node(window, state, item, TVC_UNKNOWN);
        case TVGN_DROPHILITE:
            // Null is let through, as it takes the drop mark away without setting a new one.
            if (item && !find_node(state, item)) return FALSE;
            // Cleared before the new mark is set, so naming the current target again leaves it
            // marked.
            if (TreeNode* old = find_node(state, state.drop_target)) old->state &= ~UINT{TVIS_DROPHILITED};
            state.drop_target = item;
            if (item) state.nodes.at(item).state |= TVIS_DROPHILITED;
            redraw(window);
            return TRUE;
        case TVGN_FIRSTVISIBLE: {
            if (!find_node(state, item)) return FALSE;
            // Opens the ancestors, without which line_of below would give -1 for a hidden node.
            ensure_visible(window, state, item);
            const int lines = static_cast<int>(visible_nodes(state).size());
            state.top = std::clamp(line_of(state, item), 0, std::max(0, lines - visible_line_count(window, state)));
            redraw(window);
            return TRUE;
        }
        default: return FALSE;
    }
}

LRESULT get_item(HWND window, TreeViewState& state, TVITEMW* item) {
    if (!item || !find_node(state, item->hItem)) return FALSE;
    // Comes before the node pointer is taken, because fetching callback text sends a notice,
    // during which the parent may delete the node.
    if (item->mask & TVIF_TEXT) copy_text(node_text(window, state, item->hItem), item->pszText, item->cchTextMax);
    const TreeNode* node = find_node(state, item->hItem);
    if (!node) return FALSE;
    if (item->mask & TVIF_IMAGE) item->iImage = node->image;
    if (item->mask & TVIF_SELECTEDIMAGE) item->iSelectedImage = node->selected_image;
    // A nonzero hint is handed back unchanged; with a hint of zero the answer is 1 or 0 by the
    // actual children.
    if (item->mask & TVIF_CHILDREN)
        item->cChildren = node->children_hint ? node->children_hint : !node->children.empty();
    if (item->mask & TVIF_PARAM) item->lParam = node->data;
    if (item->mask & TVIF_STATE) item->state = node->state & item->stateMask;
    return TRUE;
}

LRESULT set_item(HWND window, TreeViewState& state, const TVITEMW* item) {
    if (!item || !find_node(state, item->hItem)) return FALSE;
    apply_item_fields(state.nodes.at(item->hItem), *item);
    redraw(window);
    return TRUE;
}

// The rectangle's first bytes name the node on the way in; only lines that show, even in
// part, answer.
LRESULT item_rect(HWND window, TreeViewState& state, BOOL text_only, RECT* rect) {
    if (!rect) return FALSE;
    HTREEITEM item = nullptr;
    // Copied bytewise since a RECT need not be aligned for a handle, and read before the result
    // overwrites it.
    std::memcpy(&item, rect, sizeof item);
    const int line = find_node(state, item) ? line_of(state, item) : -1;
    RECT client;
    GetClientRect(window, &client);
    // An unknown or hidden node has line -1 and fails the first test. A line cut off by the lower
    // edge still answers, since only its top must lie inside.
    if (line < state.top || line_rect(window, state, line).top >= client.bottom) return FALSE;
    *rect = text_only ? text_rect(window, state, item) : line_rect(window, state, line);
    return TRUE;
}

LRESULT set_image_list(HWND window, TreeViewState& state, WPARAM kind, LPARAM list) {
    // Any kind other than TVSIL_STATE selects the ordinary image list.
    HIMAGELIST& kept = kind == TVSIL_STATE ? state.state_images : state.images;
    const HIMAGELIST previous = kept;
    kept = reinterpret_cast<HIMAGELIST>(list);
    redraw(window);
    // The lists are only swapped and nothing is destroyed here, so the caller gets the old one
    // back to deal with.
    return reinterpret_cast<LRESULT>(previous);
}

}  // namespace

std::optional<LRESULT> handle_tree_message(HWND window, TreeViewState& state, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
    // Only meaningful for messages that carry a handle in lparam; the others reinterpret lparam
    // for themselves below.
    const auto item = reinterpret_cast<HTREEITEM>(lparam);
    switch (message) {
        case TVM_INSERTITEMW:
            return lparam ? answer(insert_node(window, state, *reinterpret_cast<const TVINSERTSTRUCTW*>(lparam))) : 0;
        case TVM_DELETEITEM: return delete_node(window, state, item);
        // With by_user false no expansion notices go out, and a node without children can be
        // opened as well.
        case TVM_EXPAND: return expand_node(window, state, item, static_cast<UINT>(wparam), false);
        case TVM_GETITEMRECT:
            return item_rect(window, state, static_cast<BOOL>(wparam), reinterpret_cast<RECT*>(lparam));
        case TVM_GETCOUNT: return static_cast<LRESULT>(state.nodes.size());
        case TVM_GETINDENT: return state.indent;
        case TVM_SETINDENT:
            state.indent = std::max(0, static_cast<int>(wparam));
            redraw(window);
            return 0;
        case TVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(wparam == TVSIL_STATE ? state.state_images : state.images);
        case TVM_SETIMAGELIST: return set_image_list(window, state, wparam, lparam);
        case TVM_GETNEXTITEM: return answer(next_item(state, static_cast<UINT>(wparam), item));
        case TVM_SELECTITEM: return select_item(window, state, static_cast<UINT>(wparam), item);
        case TVM_GETVISIBLECOUNT: return visible_line_count(window, state);
        case TVM_HITTEST: {
            auto* info = reinterpret_cast<TVHITTESTINFO*>(lparam);
            if (!info) return 0;
            // Fills both results in the caller's structure: the node as hItem, and in flags the
            // part that was hit.
            info->hItem = hit_test(window, state, info->pt, info->flags);
            return answer(info->hItem);
        }
        case TVM_ENSUREVISIBLE:
            if (!find_node(state, item)) return FALSE;
            ensure_visible(window, state, item);
            return TRUE;
        case TVM_GETITEMHEIGHT: return state.item_height;
        case TVM_SETITEMHEIGHT: {
            const int previous = state.item_height;
            // A height of zero or less is ignored, which protects the divisions by item_height in
            // the layout code.
            if (static_cast<int>(wparam) > 0) state.item_height = static_cast<int>(wparam);
            redraw(window);
            return previous;
        }
        case TVM_GETITEMSTATE: {
            // Here the handle comes in wparam, and lparam is the mask of wanted state bits.
            const TreeNode* node = find_node(state, reinterpret_cast<HTREEITEM>(wparam));
            return node ? node->state & static_cast<UINT>(lparam) : 0;
        }
        case TVM_GETITEMW: return get_item(window, state, reinterpret_cast<TVITEMW*>(lparam));
        case TVM_SETITEMW: return set_item(window, state, reinterpret_cast<const TVITEMW*>(lparam));
        default: return std::nullopt;
    }
}

}  // namespace win32
