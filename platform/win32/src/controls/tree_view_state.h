#pragma once

#include <commctrl.h>
#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "control_look.h"

namespace win32 {

struct TreeNode {
    HTREEITEM parent = nullptr;
    std::vector<HTREEITEM> children;
    std::u16string text;
    bool text_callback = false;  // the parent gives the text through TVN_GETDISPINFOW when it is needed
    int image = 0;
    int selected_image = 0;
    int children_hint = 0;  // cChildren: more than 0 shows a button before any child exists
    LPARAM data = 0;
    UINT state = 0;
};

struct TreeViewState {
    std::map<HTREEITEM, TreeNode> nodes;
    std::vector<HTREEITEM> roots;
    HTREEITEM selected = nullptr;
    HTREEITEM drop_target = nullptr;
    int top = 0;  // the first shown line among the visible nodes
    int indent = 19;
    int item_height = 16;
    HIMAGELIST images = nullptr;
    HIMAGELIST state_images = nullptr;
    ControlLook look;
};

// The nodes.
TreeNode* find_node(TreeViewState& state, HTREEITEM item);
const std::vector<HTREEITEM>& siblings_of(const TreeViewState& state, HTREEITEM item);
// The nodes whose ancestors are all expanded, in the order they show.
std::vector<HTREEITEM> visible_nodes(const TreeViewState& state);
int depth_of(const TreeViewState& state, HTREEITEM item);
// Takes the fields the mask names; the selection bit stays, as only TVM_SELECTITEM moves it.
void apply_item_fields(TreeNode& node, const TVITEMW& item);
// A node shows a button when it has children or promises some through cChildren.
bool has_children(const TreeNode& node);
std::u16string node_text(HWND window, TreeViewState& state, HTREEITEM item);
// The part of a node that notifications carry: handle, state and data.
TVITEMW notice_item(const TreeViewState& state, HTREEITEM item);

HTREEITEM insert_node(HWND window, TreeViewState& state, const TVINSERTSTRUCTW& insert);
// Deletes the node with its descendants, children first, telling the parent of each with
// TVN_DELETEITEMW; TVI_ROOT or null deletes every node.
bool delete_node(HWND window, TreeViewState& state, HTREEITEM item);
// Moves the selection, asking with TVN_SELCHANGINGW and telling with TVN_SELCHANGEDW; the
// new node's ancestors open so that it shows.
bool select_node(HWND window, TreeViewState& state, HTREEITEM item, UINT action);
// Opens or closes a node. The user's expansions ask the parent with TVN_ITEMEXPANDINGW
// first, so it may insert the children then, and tell it with TVN_ITEMEXPANDEDW after.
bool expand_node(HWND window, TreeViewState& state, HTREEITEM item, UINT action, bool by_user);

// Layout: one line per visible node from the top line on, each level one indent further.
int line_of(const TreeViewState& state, HTREEITEM item);
RECT line_rect(HWND window, const TreeViewState& state, int line);
int level_left(HWND window, const TreeViewState& state, HTREEITEM item);
RECT text_rect(HWND window, TreeViewState& state, HTREEITEM item);
RECT button_rect(HWND window, const TreeViewState& state, HTREEITEM item);
bool shows_button(HWND window, const TreeViewState& state, HTREEITEM item);
int visible_line_count(HWND window, const TreeViewState& state);
HTREEITEM hit_test(HWND window, TreeViewState& state, POINT point, UINT& flags);
// Opens the node's ancestors and scrolls the node into the shown lines.
void ensure_visible(HWND window, TreeViewState& state, HTREEITEM item);
void measure_lines(HWND window, TreeViewState& state);

std::optional<LRESULT> handle_tree_message(HWND window, TreeViewState& state, UINT message, WPARAM wparam,
                                           LPARAM lparam);
void on_tree_button_down(HWND window, TreeViewState& state, UINT message, LPARAM point);
void on_tree_double_click(HWND window, TreeViewState& state, LPARAM point);
void on_tree_key(HWND window, TreeViewState& state, WPARAM key);
void paint_tree_view(HWND window, TreeViewState& state, HDC dc);

}  // namespace win32
