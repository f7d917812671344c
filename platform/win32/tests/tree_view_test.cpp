/*
 * Drives the tree view control with messages and scripted input, and compares its selection, its
 * visible nodes and the notices it sends. The host passes WM_NOTIFY to on_notify, which logs it in
 * the shared trace and also plays the application: it can refuse a selection, adds children to a
 * node that opens, and supplies text on demand. Nodes are known by the number in their lParam, and
 * the fixture's map leads from that number to the handle. Since trace and refuse_selection are
 * globals, they are reset between cases and after each fixture test.
 */
#include <commctrl.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "control_host.h"
#include "message_log.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int tree_id = 9;
// Node data: fruit 1 (promises children it does not have yet), veg 2 with bean 21 and pea 22,
// nut 3 without children; fruit's children apple 11 and pear 12 come when it first opens.
constexpr LPARAM fruit = 1;
constexpr LPARAM veg = 2;
constexpr LPARAM bean = 21;

Trace trace;
// While true, the host answers TVN_SELCHANGINGW with nonzero, which cancels the change.
bool refuse_selection = false;

// A null handle means there is no such node, for example the old one when nothing was selected
// before.
std::string data_of(const TVITEMW& item) { return item.hItem ? std::to_string(item.lParam) : "none"; }

// Appends the node after its siblings, so the order of calls is the order on screen. With children
// set to 1 the node claims to have children before one exists, which is how fruit gets its button.
HTREEITEM insert(HWND tree, HTREEITEM parent, const char16_t* text, LPARAM data, int children = 0) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = const_cast<LPWSTR>(text);
    insert.item.lParam = data;
    insert.item.cChildren = children;
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

LRESULT on_notify(NMHDR& header) {
    if (header.idFrom != tree_id) return 0;
    // Only a view of the header: its further fields are read just in the branches for notices that
    // carry them. The NM_ codes don't use it, and TVN_GETDISPINFOW casts to its own structure.
    const auto& notice = reinterpret_cast<const NMTREEVIEWW&>(header);
    switch (header.code) {
        case TVN_SELCHANGINGW: trace.push_back("selchanging " + data_of(notice.itemNew)); return refuse_selection;
        case TVN_SELCHANGEDW:
            // The number is the cause of the change: 0 for a message, 1 for the mouse, 2 for the
            // keyboard. "selchanged 1 none>2" is thus a click that selects veg when nothing was
            // selected.
            trace.push_back("selchanged " + std::to_string(notice.action) + " " + data_of(notice.itemOld) + ">" +
                            data_of(notice.itemNew));
            return 0;
        case TVN_ITEMEXPANDINGW: {
            // The action comes before the node: 2 opens and 1 closes, so "expanding 2 1" says that
            // fruit is about to open.
            trace.push_back("expanding " + std::to_string(notice.action) + " " + data_of(notice.itemNew));
            // Children load when a node first opens, as lazy trees do.
            const HWND tree = header.hwndFrom;
            const HTREEITEM node = notice.itemNew.hItem;
            // Inserts only when fruit is opening and still has no child. Without the child check,
            // opening it again would add apple and pear a second time.
            if (notice.action == TVE_EXPAND &&
                !SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(node)) &&
                notice.itemNew.lParam == fruit) {
                insert(header.hwndFrom, node, u"apple", 11);
                insert(header.hwndFrom, node, u"pear", 12);
            }
            // Zero lets the node open or close, and by now the new children are in place to be
            // shown.
            return 0;
        }
        case TVN_ITEMEXPANDEDW:
            trace.push_back("expanded " + std::to_string(notice.action) + " " + data_of(notice.itemNew));
            return 0;
        // For a deletion the node is described in itemOld, unlike the expand and drag notices,
        // which use itemNew.
        case TVN_DELETEITEMW: trace.push_back("delete " + data_of(notice.itemOld)); return 0;
        case TVN_BEGINDRAGW: trace.push_back("begin-drag " + data_of(notice.itemNew)); return 0;
        case TVN_GETDISPINFOW: {
            auto& info = reinterpret_cast<NMTVDISPINFOW&>(header);
            trace.push_back("text " + std::to_string(info.item.lParam));
            // The control reads this pointer after the handler has returned, so it must outlive
            // the call. A string literal does.
            info.item.pszText = const_cast<LPWSTR>(u"called back");
            return 0;
        }
        case NM_CLICK: trace.push_back("click"); return 0;
        case NM_RCLICK: trace.push_back("rclick"); return 0;
        case NM_DBLCLK: trace.push_back("dblclk"); return 0;
        default: return 0;
    }
}

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NOTIFY) return on_notify(*reinterpret_cast<NMHDR*>(lparam));
    return DefWindowProcW(window, message, wparam, lparam);
}

// The control's own procedure, to which the subclass below forwards. It has to be stored before
// the subclass is installed, or the first message would go to null.
WNDPROC tree_class_procedure = nullptr;

// Keeps both destruction messages from the control and passes on the rest. The window still goes
// away, but the control never gets to clear its nodes.
LRESULT CALLBACK destroy_swallowing_subclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY || message == WM_NCDESTROY) return 0;
    return CallWindowProcW(tree_class_procedure, window, message, wparam, lparam);
}

TEST(TreeViewClass, ExistsOnlyOnceItsClassIsAskedFor) {
    const auto create = [] {
        // Window class names are matched without regard to case, so the lower-case spelling must
        // work as well.
        const HWND tree = CreateWindowExW(0, u"systreeview32", u"", WS_CHILD, 0, 0, 10, 10, GetDesktopWindow(), nullptr,
                                          nullptr, nullptr);
        if (tree) DestroyWindow(tree);
        return tree != nullptr;
    };
    // Holds only while nothing in the process has registered the class. The TreeView fixture
    // registers it in SetUp, so this test has to run before those.
    EXPECT_FALSE(create());
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&init));
    // Asking for the list view classes must not bring in the tree view along with them.
    EXPECT_FALSE(create());
    init.dwICC = ICC_TREEVIEW_CLASSES;
    ASSERT_TRUE(InitCommonControlsEx(&init));
    EXPECT_TRUE(create());
}

// Opens a host window for each test and builds the sample tree in it on request. Its helpers turn
// node numbers into click targets and read the tree's state back as numbers, so expectations can
// be written without handles.
class TreeView : public testing::Test {
protected:
    void SetUp() override {
        log.reset();
        InitCommonControls();
        host = create_control_host(u"TreeViewHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        // The host goes first and the trace is cleared after it, because a tree destroyed along
        // with the host still reports its nodes as deleted.
        DestroyWindow(host);
        trace.clear();
        refuse_selection = false;
    }

    HWND create(DWORD style) {
        const HWND tree = CreateWindowExW(
            0, WC_TREEVIEWW, u"", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | style, 10,
            10, 200, 150, host, reinterpret_cast<HMENU>(tree_id), nullptr, nullptr);
        // Handles belong to one tree, so the map is rebuilt on each call and fits only the tree
        // created last. Parents are inserted before their children, whose insertion needs the
        // parent's handle.
        nodes.clear();
        nodes[fruit] = insert(tree, TVI_ROOT, u"fruit", fruit, 1);
        nodes[veg] = insert(tree, TVI_ROOT, u"veg", veg);
        nodes[bean] = insert(tree, nodes[veg], u"bean", bean);
        nodes[22] = insert(tree, nodes[veg], u"pea", 22);
        nodes[3] = insert(tree, TVI_ROOT, u"nut", 3);
        return tree;
    }

    // TVM_GETITEMRECT takes the node in the first bytes of the rectangle.
    static RECT naming(HTREEITEM item) {
        RECT rect{};
        std::memcpy(&rect, &item, sizeof item);
        return rect;
    }
    static RECT label(HWND tree, HTREEITEM item) {
        RECT rect = naming(item);
        // TRUE asks for the label's rectangle and not the whole row. The call fails for a node
        // inside a closed parent, so the node must be showing for the result to mean anything.
        SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }

    // A point of the tree as a target in the host's client area.
    std::string target(HWND tree, POINT point) const {
        ClientToScreen(tree, &point);
        ScreenToClient(host, &point);
        return "@" + std::to_string(point.x) + "," + std::to_string(point.y);
    }
    std::string on_label(HWND tree, LPARAM node, int dy = 0) const {
        const RECT rect = label(tree, nodes.at(node));
        // Aims at the middle of the label. A dy moves the point down, so a drag can end 30 pixels
        // below its start.
        return target(tree, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 + dy});
    }
    // The button sits in the middle of the indent before the label.
    std::string on_button(HWND tree, LPARAM node) const {
        const RECT rect = label(tree, nodes.at(node));
        // Half an indent left of the label, whether or not the node has a button. The case for nut
        // clicks there to show that nothing opens.
        const auto indent = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0));
        return target(tree, {rect.left - indent / 2, (rect.top + rect.bottom) / 2});
    }

    static LPARAM data_of(HWND tree, HTREEITEM item) {
        TVITEMW read{};
        read.mask = TVIF_PARAM;
        read.hItem = item;
        // Gives -1 when the node can't be read, including when there is none. Expected selections
        // use the same -1 for "nothing selected".
        return SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)) ? read.lParam : -1;
    }
    static LPARAM selected(HWND tree) {
        return data_of(tree, reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)));
    }
    LRESULT select(HWND tree, LPARAM node) const {
        // The result is zero if the host refused the change.
        return SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(nodes.at(node)));
    }
    // The data of the visible nodes, top down.
    static std::vector<LPARAM> shown(HWND tree) {
        std::vector<LPARAM> data;
        // Starts at the first node in the window and follows what is open, so children of closed
        // nodes are left out. In a scrolled tree the nodes above the window would be missing too.
        for (auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0)); item;
             item = reinterpret_cast<HTREEITEM>(
                 SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item)))) {
            data.push_back(data_of(tree, item));
        }
        return data;
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
    std::map<LPARAM, HTREEITEM> nodes;
};

// One case of the table: the styles to add, the action to run on a new tree, and the selection,
// visible nodes and notices expected afterwards. Selection and visible nodes are given as node
// numbers.
struct TreeCase {
    const char* name;
    DWORD style;
    std::function<void(HWND)> act;
    LPARAM selected;  // -1: none
    std::vector<LPARAM> shown;
    Trace trace;
};

TEST_F(TreeView, ProgrammaticAndUserChangesNotifyAsThePlatformDoes) {
    const std::vector<LPARAM> closed{1, 2, 3};
    // The children 21 and 22 come straight after their parent 2 and before the next root node, 3.
    const std::vector<LPARAM> veg_open{1, 2, 21, 22, 3};
    const TreeCase cases[] = {
        {"selecting by message tells the change once",
         0,
         [this](HWND tree) {
             select(tree, veg);
             // Selecting the node that is already selected must send nothing, so the trace has one
             // pair of notices for two calls.
             select(tree, veg);
         },
         veg,
         closed,
         {"selchanging 2", "selchanged 0 none>2"}},
        {"a refused selection stays where it was",
         0,
         [this](HWND tree) {
             // Only the asking notice is expected: once refused, there is no "selchanged" and no
             // selection.
             refuse_selection = true;
             EXPECT_FALSE(select(tree, veg));
         },
         -1,
         closed,
         {"selchanging 2"}},
        {"selecting a hidden node opens its parent",
         0,
         [this](HWND tree) { select(tree, bean); },
         bean,
         veg_open,
         {"selchanging 21", "selchanged 0 none>21"}},
        {"expanding by message is silent",
         0,
         [this](HWND tree) { SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(nodes[veg])); },
         -1,
         veg_open,
         {}},
        {"the button asks first and shows the children loaded meanwhile",
         0,
         [this](HWND tree) { win32::user::click(on_button(tree, fruit)); },
         -1,
         {1, 11, 12, 2, 3},
         {"expanding 2 1", "expanded 2 1"}},
        {"a click on a node selects it, then tells the click",
         0,
         [this](HWND tree) { win32::user::click(on_label(tree, veg)); },
         veg,
         closed,
         {"selchanging 2", "selchanged 1 none>2", "click"}},
        {"a right click only tells itself",
         0,
         [this](HWND tree) { win32::user::rclick(on_label(tree, veg)); },
         -1,
         closed,
         {"rclick"}},
        {"a drag tells its start",
         0,
         [this](HWND tree) { win32::user::drag(on_label(tree, veg), on_label(tree, veg, 30)); },
         -1,
         closed,
         {"begin-drag 2"}},
        {"without drag and drop a drag is a click",
         TVS_DISABLEDRAGDROP,
         [this](HWND tree) { win32::user::drag(on_label(tree, veg), on_label(tree, veg, 30)); },
         veg,
         closed,
         {"selchanging 2", "selchanged 1 none>2", "click"}},
        {"a double click toggles the node",
         0,
         [this](HWND tree) { win32::user::dblclick(on_label(tree, veg)); },
         veg,
         veg_open,
         {"selchanging 2", "selchanged 1 none>2", "click", "dblclk", "expanding 2 2", "expanded 2 2"}},
        {"Right opens then enters, Left leaves then closes",
         0,
         [this](HWND tree) {
             select(tree, veg);
             // Drops the notices of the preparing selection, so the trace begins with the first
             // key.
             trace.clear();
             SetFocus(tree);
             // The first Right opens veg and the second moves to bean. The first Left goes back to
             // veg and the second closes it. The selection changes carry cause 2 for the keyboard.
             for (const char* key : {"Right", "Right", "Left", "Left"}) win32::user::key(key);
         },
         veg,
         closed,
         {"expanding 2 2", "expanded 2 2", "selchanging 21", "selchanged 2 2>21", "selchanging 2", "selchanged 2 21>2",
          "expanding 1 2", "expanded 1 2"}},
        {"closing moves a selection inside up to the node",
         0,
         [this](HWND tree) {
             select(tree, bean);
             trace.clear();
             // Bean would vanish with its parent, so the selection moves to veg between
             // "expanding" and "expanded". It carries cause 0 although a click started it, because
             // the control moved it and not the user.
             win32::user::click(on_button(tree, veg));
         },
         veg,
         closed,
         {"expanding 1 2", "selchanging 2", "selchanged 0 21>2", "expanded 1 2"}},
        {"a node without children has no button",
         0,
         [this](HWND tree) { win32::user::click(on_button(tree, 3)); },
         -1,
         closed,
         {"click"}},
        {"deleting tells each node, children first",
         0,
         [this](HWND tree) { SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(nodes[veg])); },
         -1,
         {1, 3},
         {"delete 21", "delete 22", "delete 2"}},
    };
    for (const TreeCase& tree_case : cases) {
        const HWND tree = create(tree_case.style);
        // Cleared only after the new tree exists, which also drops the delete notices from the
        // tree destroyed at the end of the previous round.
        trace.clear();
        refuse_selection = false;
        tree_case.act(tree);
        win32::user::pump();
        EXPECT_EQ(selected(tree), tree_case.selected) << tree_case.name;
        EXPECT_EQ(shown(tree), tree_case.shown) << tree_case.name;
        EXPECT_EQ(trace, tree_case.trace) << tree_case.name;
        EXPECT_TRUE(log.failures.empty()) << tree_case.name;
        DestroyWindow(tree);
    }
}

TEST_F(TreeView, NavigationAndGeometryFollowTheOpenNodes) {
    const HWND tree = create(0);
    const auto next = [&](UINT relation, HTREEITEM item) {
        return reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
    };
    EXPECT_EQ(next(TVGN_ROOT, nullptr), nodes[fruit]);
    EXPECT_EQ(next(TVGN_CHILD, nodes[veg]), nodes[bean]);
    EXPECT_EQ(next(TVGN_NEXT, nodes[bean]), nodes[22]);
    EXPECT_EQ(next(TVGN_PREVIOUS, nodes[veg]), nodes[fruit]);
    EXPECT_EQ(next(TVGN_PARENT, nodes[bean]), nodes[veg]);
    // Visible order skips the closed children and goes from veg to nut, although TVGN_CHILD above
    // finds bean regardless.
    EXPECT_EQ(next(TVGN_NEXTVISIBLE, nodes[veg]), nodes[3]) << "veg is closed";
    // Counts the nodes in the tree whether shown or not: three roots and veg's two children.
    // Fruit's promised children don't exist yet.
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 5);

    RECT hidden = naming(nodes[bean]);
    // A node inside a closed parent has no place on screen, so its rectangle can't be had until
    // veg is opened below.
    EXPECT_FALSE(SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&hidden)));
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(nodes[veg]));
    const RECT parent = label(tree, nodes[veg]);
    const RECT child = label(tree, nodes[bean]);
    EXPECT_EQ(child.top, parent.bottom) << "the child shows on the next line";
    EXPECT_EQ(child.left - parent.left, SendMessageW(tree, TVM_GETINDENT, 0, 0));

    TVHITTESTINFO hit{};
    hit.pt = POINT{(child.left + child.right) / 2, (child.top + child.bottom) / 2};
    EXPECT_EQ(SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)),
              reinterpret_cast<LRESULT>(nodes[bean]));
    EXPECT_EQ(hit.flags, static_cast<UINT>(TVHT_ONITEMLABEL));
    // Nine pixels left of the label is within the button box, so the hit must name the button and
    // not the label or the indent.
    hit.pt = POINT{parent.left - 9, (parent.top + parent.bottom) / 2};
    SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    EXPECT_EQ(hit.flags, static_cast<UINT>(TVHT_ONITEMBUTTON));

    TVITEMW read{};
    read.mask = TVIF_CHILDREN | TVIF_STATE;
    read.hItem = nodes[veg];
    // Limits the answer to the expanded bit, so that the state can be compared as a whole without
    // other bits getting in the way.
    read.stateMask = TVIS_EXPANDED;
    ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
    EXPECT_EQ(read.cChildren, 1) << "its children count without a hint";
    EXPECT_EQ(read.state, static_cast<UINT>(TVIS_EXPANDED));
}

TEST_F(TreeView, AsksForCallbackTextsOnlyWhenItNeedsThem) {
    const HWND tree = create(0);
    TVINSERTSTRUCTW fields{};
    fields.hParent = TVI_ROOT;
    fields.hInsertAfter = TVI_FIRST;
    fields.item.mask = TVIF_TEXT | TVIF_PARAM;
    // Stands for "ask me": no text is stored, and the control requests it from its parent with
    // TVN_GETDISPINFOW when it is needed.
    fields.item.pszText = LPSTR_TEXTCALLBACKW;
    fields.item.lParam = 7;
    const auto item =
        reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&fields)));
    // Inserting the node alone must not trigger the request.
    EXPECT_TRUE(trace.empty());
    char16_t text[32] = {};
    TVITEMW read{};
    read.mask = TVIF_TEXT;
    read.hItem = item;
    read.pszText = text;
    read.cchTextMax = 32;
    ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
    EXPECT_EQ(std::u16string(text), u"called back");
    EXPECT_EQ(trace, (Trace{"text 7"}));

    trace.clear();
    // With redraw off, even an invalidated window that is told to update doesn't paint, so no text
    // is requested. The same steps with redraw on must request it.
    SendMessageW(tree, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(tree, nullptr, TRUE);
    UpdateWindow(tree);
    EXPECT_TRUE(trace.empty());
    SendMessageW(tree, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(tree, nullptr, TRUE);
    UpdateWindow(tree);
    EXPECT_FALSE(trace.empty()) << "painting needs the text";
}

TEST_F(TreeView, PaintsButtonsForPromisedChildrenAndTheSelection) {
    // This style keeps the selection visible even if the window lacks the focus.
    const HWND tree = create(TVS_SHOWSELALWAYS);
    select(tree, veg);
    SetFocus(tree);
    UpdateWindow(tree);
    const auto indent = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0));
    const HDC dc = GetDC(tree);
    // The top left corner of a button box lies off the lines.
    const auto corner = [&](LPARAM node) {
        const RECT rect = label(tree, nodes[node]);
        // Four pixels left of and above the button's centre. Where a node has no button, the
        // window's background must show there.
        return GetPixel(dc, rect.left - indent / 2 - 4, (rect.top + rect.bottom) / 2 - 4);
    };
    EXPECT_EQ(corner(fruit), GetSysColor(COLOR_GRAYTEXT)) << "cChildren promises children";
    EXPECT_EQ(corner(veg), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(corner(3), GetSysColor(COLOR_WINDOW)) << "no children, no button";
    const RECT chosen = label(tree, nodes[veg]);
    // Two pixels inside the label's upper right corner, to meet the highlight behind the text and
    // not a letter.
    EXPECT_EQ(GetPixel(dc, chosen.right - 2, chosen.top + 2), GetSysColor(COLOR_HIGHLIGHT));
    ReleaseDC(tree, dc);
}

TEST_F(TreeView, DestructionTellsTheNodesUnlessASubclassKeepsItFromTheControl) {
    for (const bool swallowed : {false, true}) {
        const HWND tree = create(0);
        // Taken from the live window before it is replaced, since the subclass sends its other
        // messages there.
        tree_class_procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(tree, GWLP_WNDPROC));
        if (swallowed) SetWindowLongPtrW(tree, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(destroy_swallowing_subclass));
        trace.clear();
        DestroyWindow(tree);
        EXPECT_FALSE(IsWindow(tree));
        // Nodes are reported with children before their parent, so 21 and 22 precede 2. Apple and
        // pear are absent because fruit was never opened here. With the messages swallowed nothing
        // is reported, though the window is gone in both cases.
        const Trace expected =
            swallowed ? Trace{} : Trace{"delete 1", "delete 21", "delete 22", "delete 2", "delete 3"};
        EXPECT_EQ(trace, expected) << (swallowed ? "swallowed" : "plain");
    }
}

}  // namespace
