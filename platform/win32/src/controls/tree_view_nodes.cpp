/*
 * Keeps the nodes of a tree view and changes them: inserting, deleting, selecting and expanding.
 * state.nodes maps a handle to its TreeNode, and order lives in handle lists, one per parent plus
 * state.roots; a null parent marks a root. A node must be in the map and in exactly one such list,
 * so both change together. Notices let the parent window call back into the tree, which is why
 * pointers and handles are looked up again after one is sent. Changes that shorten the shown tree
 * also pull state.top back into range.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "../ascii_case.h"
#include "item_notice.h"
#include "tree_view_state.h"

namespace win32 {
namespace {

// Handles are unique among all tree views, as the platform's are.
HTREEITEM new_handle() {
    static std::uintptr_t last = 0;
    // Counting starts at 1, so a handle is never null, and a deleted node's handle isn't given out
    // again: a stale one simply isn't found.
    return reinterpret_cast<HTREEITEM>(++last);
}

bool is_root(HTREEITEM item) { return !item || item == TVI_ROOT; }

std::vector<HTREEITEM>& siblings(TreeViewState& state, HTREEITEM parent) {
    return parent ? state.nodes.at(parent).children : state.roots;
}

// TVI_LAST needs no case of its own: like any handle not among the siblings, it isn't found and
// leads to the end.
std::size_t insert_position(HWND window, TreeViewState& state, const std::vector<HTREEITEM>& siblings, HTREEITEM after,
                            const std::u16string& text) {
    if (after == TVI_FIRST) return 0;
    if (after == TVI_SORT) {
        std::size_t position = 0;
        // Stops at the first sibling that sorts after the text, so equal texts go behind those
        // already there: "b" into a, B, c gives position 2. This expects the siblings to be in
        // order already, and only ASCII letters ignore case.
        while (position < siblings.size() &&
               !std::ranges::lexicographical_compare(text, node_text(window, state, siblings[position]), {},
                                                     ascii_upper<char16_t>, ascii_upper<char16_t>)) {
            ++position;
        }
        return position;
    }
    const auto found = std::ranges::find(siblings, after);
    return found == siblings.end() ? siblings.size() : static_cast<std::size_t>(found - siblings.begin()) + 1;
}

void collect_subtree(const TreeViewState& state, HTREEITEM item, std::vector<HTREEITEM>& order) {
    // Children go before their node: A holding B, which holds C, and then D gives C, B, D, A.
    // delete_node depends on this order.
    for (HTREEITEM child : state.nodes.at(item).children) collect_subtree(state, child, order);
    order.push_back(item);
}

void tell_deletion(HWND window, const TreeViewState& state, HTREEITEM item) {
    NMTREEVIEWW notice{};
    notice.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
    notice.itemOld.hItem = item;
    // Read from the map, so the node must still exist when its deletion is told.
    notice.itemOld.lParam = state.nodes.at(item).data;
    send_notice(window, TVN_DELETEITEMW, notice);
}

bool is_ancestor(const TreeViewState& state, HTREEITEM ancestor, HTREEITEM item) {
    for (HTREEITEM each = item; each; each = state.nodes.at(each).parent) {
        // The walk starts at the item itself, which therefore counts as its own ancestor.
        if (each == ancestor) return true;
    }
    return false;
}

void visit(const TreeViewState& state, const std::vector<HTREEITEM>& level, std::vector<HTREEITEM>& shown) {
    for (HTREEITEM item : level) {
        shown.push_back(item);
        const TreeNode& node = state.nodes.at(item);
        if (node.state & TVIS_EXPANDED) visit(state, node.children, shown);
    }
}

}  // namespace

void apply_item_fields(TreeNode& node, const TVITEMW& item) {
    if (item.mask & TVIF_TEXT) {
        // The callback marker is a special pointer value and not a string, so it must be
        // recognised before any text is copied; it and null both leave the text empty.
        node.text_callback = item.pszText == LPSTR_TEXTCALLBACKW;
        node.text = node.text_callback || !item.pszText ? std::u16string() : std::u16string(item.pszText);
    }
    if (item.mask & TVIF_IMAGE) node.image = item.iImage;
    if (item.mask & TVIF_SELECTEDIMAGE) node.selected_image = item.iSelectedImage;
    if (item.mask & TVIF_CHILDREN) node.children_hint = item.cChildren;
    if (item.mask & TVIF_PARAM) node.data = item.lParam;
    // The selection moves only through TVM_SELECTITEM, which tells the parent.
    if (item.mask & TVIF_STATE) {
        const UINT mask = item.stateMask & ~UINT{TVIS_SELECTED};
        // Bits outside the mask keep their value, so a caller can change one flag without knowing
        // the others.
        node.state = (node.state & ~mask) | (item.state & mask);
    }
}

TreeNode* find_node(TreeViewState& state, HTREEITEM item) {
    const auto found = state.nodes.find(item);
    return found == state.nodes.end() ? nullptr : &found->second;
}

// The item must exist, as at() throws otherwise. The reference points into the state and doesn't
// outlast changes to the tree.
const std::vector<HTREEITEM>& siblings_of(const TreeViewState& state, HTREEITEM item) {
    const HTREEITEM parent = state.nodes.at(item).parent;
    return parent ? state.nodes.at(parent).children : state.roots;
}

// Walks the opened part of the tree on each call and returns a copy, so the caller's list doesn't
// follow later changes.
std::vector<HTREEITEM> visible_nodes(const TreeViewState& state) {
    std::vector<HTREEITEM> shown;
    visit(state, state.roots, shown);
    return shown;
}

int depth_of(const TreeViewState& state, HTREEITEM item) {
    int depth = 0;
    for (HTREEITEM each = state.nodes.at(item).parent; each; each = state.nodes.at(each).parent) ++depth;
    return depth;
}

// The hint lets a node show a button before its children are inserted, for parents that fill it on
// expansion.
bool has_children(const TreeNode& node) { return !node.children.empty() || node.children_hint != 0; }

std::u16string node_text(HWND window, TreeViewState& state, HTREEITEM item) {
    const TreeNode* node = find_node(state, item);
    if (!node) return {};
    if (!node->text_callback) return node->text;
    std::array<char16_t, 260> buffer{};
    NMTVDISPINFOW notice{};
    notice.item = notice_item(state, item);
    notice.item.mask = TVIF_TEXT;
    notice.item.pszText = buffer.data();
    notice.item.cchTextMax = static_cast<int>(buffer.size());
    send_notice(window, TVN_GETDISPINFOW, notice);
    // The parent may write into the buffer or point pszText at a string of its own, so the pointer
    // is read back from the notice. The text is copied at once, because the buffer ends with this
    // function.
    const LPWSTR answer = notice.item.pszText;
    return answer && answer != LPSTR_TEXTCALLBACKW ? std::u16string(answer) : std::u16string();
}

TVITEMW notice_item(const TreeViewState& state, HTREEITEM item) {
    TVITEMW shown{};
    shown.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    shown.hItem = item;
    const auto found = state.nodes.find(item);
    // For null or an unknown handle the item carries just the handle, with zero state and data;
    // select_node relies on this when there is no old or new selection.
    if (found == state.nodes.end()) return shown;
    shown.state = found->second.state;
    shown.stateMask = ~UINT{0};
    shown.lParam = found->second.data;
    return shown;
}

HTREEITEM insert_node(HWND window, TreeViewState& state, const TVINSERTSTRUCTW& insert) {
    const HTREEITEM parent = is_root(insert.hParent) ? nullptr : insert.hParent;
    if (parent && !find_node(state, parent)) return nullptr;
    TreeNode node;
    node.parent = parent;
    // TVIS_SELECTED is dropped from the given state here too, so inserting a node cannot create a
    // second selected one.
    apply_item_fields(node, insert.item);
    const std::size_t position =
        insert_position(window, state, siblings(state, parent), insert.hInsertAfter, node.text);
    const HTREEITEM item = new_handle();
    state.nodes.emplace(item, std::move(node));
    auto& level = siblings(state, parent);
    // Sorting may have asked the parent for texts, and the list may have shrunk meanwhile; the
    // position is capped so the iterator stays within it.
    level.insert(level.begin() + static_cast<std::ptrdiff_t>(std::min(position, level.size())), item);
    InvalidateRect(window, nullptr, TRUE);
    return item;
}

bool delete_node(HWND window, TreeViewState& state, HTREEITEM item) {
    std::vector<HTREEITEM> order;
    if (is_root(item)) {
        for (HTREEITEM root : state.roots) collect_subtree(state, root, order);
    } else if (find_node(state, item)) {
        collect_subtree(state, item, order);
    } else {
        return false;
    }
    // All deletions are told before the first node is removed, so the parent can still query the
    // whole subtree. A node it deletes itself in the meantime is skipped in both loops.
    for (HTREEITEM each : order) {
        if (find_node(state, each)) tell_deletion(window, state, each);
    }
    for (HTREEITEM each : order) {
        TreeNode* node = find_node(state, each);
        if (!node) continue;
        // Works because children precede their parent in the order: the parent is still in the map
        // when its list is needed. The node leaves the list before the map, as its parent field is
        // read from the map entry.
        std::erase(siblings(state, node->parent), each);
        state.nodes.erase(each);
        // The selection is dropped without a selection notice.
        if (state.selected == each) state.selected = nullptr;
        if (state.drop_target == each) state.drop_target = nullptr;
    }
    // With top 7 and 5 lines left, top becomes 4; an empty tree gives 0.
    state.top = std::clamp(state.top, 0, std::max(0, static_cast<int>(visible_nodes(state).size()) - 1));
    InvalidateRect(window, nullptr, TRUE);
    return true;
}

bool select_node(HWND window, TreeViewState& state, HTREEITEM item, UINT action) {
    if (item && !find_node(state, item)) return false;
    // Choosing the current selection again succeeds without notices or scrolling.
    if (item == state.selected) return true;
    NMTREEVIEWW notice{};
    notice.action = action;
    notice.itemOld = notice_item(state, state.selected);
    notice.itemNew = notice_item(state, item);
    // A nonzero answer from the parent refuses the change, and nothing has been altered up to this
    // point.
    if (send_notice(window, TVN_SELCHANGINGW, notice)) return false;
    // The parent may have deleted the new node while it was being asked.
    if (item && !find_node(state, item)) return false;
    if (TreeNode* old = find_node(state, state.selected)) old->state &= ~UINT{TVIS_SELECTED};
    state.selected = item;
    if (item) {
        state.nodes.at(item).state |= TVIS_SELECTED;
        ensure_visible(window, state, item);
    }
    InvalidateRect(window, nullptr, TRUE);
    // Both items were copied before the change, so their selected bits are corrected by hand to
    // tell the parent the new state.
    notice.itemOld.state &= ~UINT{TVIS_SELECTED};
    notice.itemNew.state |= item ? TVIS_SELECTED : 0;
    send_notice(window, TVN_SELCHANGEDW, notice);
    return true;
}

bool expand_node(HWND window, TreeViewState& state, HTREEITEM item, UINT action, bool by_user) {
    TreeNode* node = find_node(state, item);
    if (!node) return false;
    const bool expanded = node->state & TVIS_EXPANDED;
    // A toggle becomes the opposite of the present state. The mask strips modifiers such as
    // TVE_COLLAPSERESET, which is tested on action further down.
    const UINT wanted =
        (action & TVE_ACTIONMASK) == TVE_TOGGLE ? (expanded ? TVE_COLLAPSE : TVE_EXPAND) : action & TVE_ACTIONMASK;
    // Expanding an open node or collapsing a closed one fails, as does any other action, so
    // callers get true only when the state changed.
    if ((wanted == TVE_EXPAND) == expanded || (wanted != TVE_EXPAND && wanted != TVE_COLLAPSE)) return false;
    if (by_user && wanted == TVE_EXPAND && !has_children(*node)) return false;
    NMTREEVIEWW notice{};
    notice.action = wanted;
    notice.itemNew = notice_item(state, item);
    if (by_user && send_notice(window, TVN_ITEMEXPANDINGW, notice)) return false;
    // The notice may have changed the tree, so the earlier pointer can't be used any more.
    node = find_node(state, item);
    if (!node) return false;
    if (wanted == TVE_EXPAND) {
        node->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    } else {
        node->state &= ~UINT{TVIS_EXPANDED};
        // A selection inside the closed node would no longer show; it moves up to the node.
        if (state.selected && state.selected != item && is_ancestor(state, item, state.selected)) {
            // The node is already marked closed here, and ensure_visible opens only its ancestors,
            // so selecting it doesn't open it again.
            select_node(window, state, item, TVC_UNKNOWN);
        }
        // Moving the selection sends notices of its own, so the node is looked up once more.
        const TreeNode* collapsed = find_node(state, item);
        if ((action & TVE_COLLAPSERESET) && collapsed) {
            // Copied because delete_node removes each child from the very list that would
            // otherwise be walked.
            const std::vector<HTREEITEM> children = collapsed->children;
            for (HTREEITEM child : children) delete_node(window, state, child);
        }
    }
    const int last_line = std::max(0, static_cast<int>(visible_nodes(state).size()) - 1);
    state.top = std::min(state.top, last_line);
    InvalidateRect(window, nullptr, TRUE);
    if (by_user) {
        // Taken afresh so that the parent sees the state after the change and not the one it was
        // asked about.
        notice.itemNew = notice_item(state, item);
        send_notice(window, TVN_ITEMEXPANDEDW, notice);
    }
    return true;
}

}  // namespace win32
