/*
 * Checks the scripted steps that pick an item of a list box, combo box, list view, tree or tab
 * control by its text, and the one that double-clicks a list view cell. Each test puts controls in
 * a host window, runs a step and pumps the messages. The host procedure turns the notifications it
 * receives into lines of a global trace, which show the order of events, while steps that cannot
 * be done leave their text in the log's failures. Controls are named by "#" and their id, or by
 * their text.
 */
#include <commctrl.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "control_host.h"
#include "message_log.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int list_id = 5;
constexpr int combo_id = 6;
constexpr int table_id = 7;
constexpr int tree_id = 8;
constexpr int tabs_id = 9;

// Written by host_procedure and cleared before each step, so that it holds what that step caused
// and not what the setup did.
Trace trace;

// Notes the notifications the tests care about and answers 0; everything else goes to
// DefWindowProcW. A new kind of control may need its own branch here before its events show in the
// trace.
LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND) {
        trace.push_back(command_trace(wparam));
        return 0;
    }
    // Notification structures begin with an NMHDR, so its code can be read before the full type is
    // known.
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == NM_CLICK) {
        trace.push_back("click " + std::to_string(reinterpret_cast<const NMHDR*>(lparam)->idFrom));
        return 0;
    }
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == NM_DBLCLK) {
        // The wider type holds for a list view's double click, which is the one sender the tests
        // use for it.
        const auto* activation = reinterpret_cast<const NMITEMACTIVATE*>(lparam);
        trace.push_back("dblclick row " + std::to_string(activation->iItem) + " column " +
                        std::to_string(activation->iSubItem));
        return 0;
    }
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == TCN_SELCHANGE) {
        trace.push_back("selchange " + std::to_string(reinterpret_cast<const NMHDR*>(lparam)->idFrom));
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

class Pick : public testing::Test {
protected:
    void SetUp() override {
        // Clears failures left by an earlier test, since several tests end by expecting none.
        log.reset();
        InitCommonControls();
        host = create_control_host(u"PickHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        // The controls are children of the host and are destroyed with it.
        DestroyWindow(host);
        trace.clear();
    }

    // Makes a child at (10,10), 100 wide, and fills it in the given order. The height matters to
    // callers, as it decides how many rows show and so whether a step has to scroll or must fail.
    HWND create(const char16_t* class_name, const char16_t* text, DWORD style, int id, int height,
                std::initializer_list<const char16_t*> items) {
        const HWND control = CreateWindowExW(0, class_name, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 100, height,
                                             host, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        // An exact comparison: a class name spelled in another letter case would be sent the combo
        // box message.
        const bool list_box = std::u16string_view(class_name) == u"ListBox";
        for (const char16_t* item : items) {
            SendMessageW(control, list_box ? LB_ADDSTRING : CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        return control;
    }

    // Runs one step from start to end. The pump lets the queued input reach the control before the
    // caller looks at the selection or the trace.
    void pick(const char* control, const char* item) {
        trace.clear();
        win32::user::pick(control, item);
        win32::user::pump();
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
};

TEST_F(Pick, ClicksTheRowOfAListBox) {
    const HWND list = create(u"ListBox", u"Colours", LBS_NOTIFY, list_id, 80, {u"red", u"green", u"blue"});
    pick("#5", "blue");
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(GetFocus(), list);
    // Each line holds the control's id and then the notification code; focus arrives before the
    // selection changes.
    EXPECT_EQ(trace, (Trace{"command 5 4", "command 5 1"}));  // LBN_SETFOCUS, LBN_SELCHANGE

    // The same list, now named by its text instead of its id.
    pick("Colours", "green");
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(Pick, ScrollsAListBoxToAnItemBelowItsRows) {
    // Two rows of 16 pixels show; the fifth item lies below them.
    const HWND list =
        create(u"ListBox", u"", LBS_NOTIFY, list_id, 32, {u"one", u"two", u"three", u"four", u"five", u"six"});
    pick("#5", "five");
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 4);
    // With two of six rows showing, the top index can be at most 6 - 2 = 4, so "five" is the upper
    // row and "six" the lower.
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 4);
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(Pick, OpensAClosedDropDownListThenClicksTheRow) {
    const HWND combo = create(u"ComboBox", u"", CBS_DROPDOWNLIST, combo_id, 80, {u"small", u"large"});
    // Starts on "large", so that picking "small" is a real change.
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    pick("#6", "small");
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    // CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP.
    EXPECT_EQ(trace, (Trace{"command 6 3", "command 6 7", "command 6 1", "command 6 8"}));

    // The list is open and the combo box has the focus from the first pick, so neither event
    // appears below. The CBN_DROPDOWN this call causes is gone too, as pick clears the trace
    // first.
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    pick("#6", "large");
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(trace, (Trace{"command 6 1", "command 6 8"}));
    EXPECT_TRUE(log.failures.empty());
}

// One step that must fail, with the exact text it must leave in the failures.
struct RefusalCase {
    const char* name;
    const char* control;
    const char* item;
    std::string failure;
};

TEST_F(Pick, ItemsThatCannotBePickedAreScriptErrors) {
    // "red" is there twice to make a text that names no single item.
    create(u"ListBox", u"", 0, list_id, 80, {u"red", u"red", u"blue"});
    // A height of 36 leaves the dropped list no room for its second row.
    create(u"ComboBox", u"", CBS_DROPDOWNLIST, combo_id, 36, {u"small", u"large"});
    // Has the id 7 but is named by its text in the cases; no control here has the id 8.
    CreateWindowExW(0, u"Button", u"OK", WS_CHILD | WS_VISIBLE, 120, 10, 60, 20, host, reinterpret_cast<HMENU>(7),
                    nullptr, nullptr);
    const RefusalCase cases[] = {
        {"unknown item", "#5", "violet", "win32: step pick: no item \"violet\" in #5"},
        {"item twice", "#5", "red", "win32: step pick: \"red\" names 2 items of #5"},
        {"row below the dropped list", "#6", "large", "win32: step pick: item \"large\" of #6 is not shown"},
        {"no list", "OK", "x", "win32: step pick: \"OK\" holds no items to pick"},
        {"no control", "#8", "x", "win32: step pick: no window #8 in the active window"},
    };
    for (const RefusalCase& refusal : cases) {
        // Cleared for each case, so the comparison also shows that a step reports one failure and
        // no more.
        log.failures.clear();
        pick(refusal.control, refusal.item);
        EXPECT_EQ(log.failures, (Trace{refusal.failure})) << refusal.name;
    }
}

// Adds a node after its siblings and returns its handle, which serves as the parent for further
// nodes. The cast is needed because the text field is not const, though inserting only reads it.
HTREEITEM insert_node(HWND tree, HTREEITEM parent, const char16_t* text) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPWSTR>(text);
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

TEST_F(Pick, ClicksTheRowOfAListViewScrollingItIntoView) {
    const HWND table = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, 10,
                                       10, 120, 70, host, reinterpret_cast<HMENU>(table_id), nullptr, nullptr);
    // A report view shows its rows through columns, so one has to exist before there is a cell to
    // click.
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 100;
    column.pszText = const_cast<LPWSTR>(u"Key");
    SendMessageW(table, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    const char16_t* keys[] = {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"};
    for (int row = 0; row < 8; ++row) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<LPWSTR>(keys[row]);
        SendMessageW(table, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    // Starting from -1 searches from the first row. The single-selection style means there is at
    // most one match, and -1 comes back when there is none.
    const auto selected = [&] { return SendMessageW(table, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED); };
    pick("#7", "b");
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(GetFocus(), table);
    EXPECT_EQ(trace, (Trace{"click 7"}));

    // Only a few rows fit below the header; the last one lies out of sight.
    pick("#7", "h");
    // Rows count from 0, so the eighth, "h", is 7.
    EXPECT_EQ(selected(), 7);
    EXPECT_EQ(trace, (Trace{"click 7"}));
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(Pick, DoubleClicksTheCellOfAListViewRow) {
    const HWND table = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, 10,
                                       10, 200, 70, host, reinterpret_cast<HMENU>(table_id), nullptr, nullptr);
    for (int index = 0; index < 3; ++index) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        // Three columns of 60 take 180 of the control's 200 pixels, so the last one is reachable
        // without moving sideways.
        column.cx = 60;
        column.pszText = const_cast<LPWSTR>(u"Column");
        SendMessageW(table, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
    }
    const char16_t* keys[] = {u"a", u"b", u"c", u"d", u"e", u"f"};
    for (int row = 0; row < 6; ++row) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<LPWSTR>(keys[row]);
        SendMessageW(table, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    // A case expects either a trace or a failure: a refused step must send the host nothing.
    struct Case {
        const char* row;
        int column;
        Trace expected;
        Trace failures;
    };
    // The first press of a double click reports as a plain click, hence "click 7" before each
    // "dblclick". Columns count from 0, so with three of them 2 is the last and 3 is refused.
    const Case cases[] = {
        {"b", 1, {"click 7", "dblclick row 1 column 1"}, {}},
        {"a", 0, {"click 7", "dblclick row 0 column 0"}, {}},
        {"f", 2, {"click 7", "dblclick row 5 column 2"}, {}},  // below the shown rows: scrolled to first
        {"b", 3, {}, {"win32: step dblclick: no column 3 in #7, which has 3 columns"}},
        {"x", 1, {}, {"win32: step dblclick: no item \"x\" in #7"}},
    };
    for (const Case& cell : cases) {
        SCOPED_TRACE(std::string(cell.row) + " " + std::to_string(cell.column));
        trace.clear();
        log.failures.clear();
        win32::user::dblclick_cell("#7", cell.row, cell.column);
        win32::user::pump();
        EXPECT_EQ(trace, cell.expected);
        EXPECT_EQ(log.failures, cell.failures);
    }

    log.failures.clear();
    // The list box does hold "red", so the refusal can only come from the kind of control.
    create(u"ListBox", u"Colours", 0, list_id, 80, {u"red"});
    win32::user::dblclick_cell("#5", "red", 0);
    win32::user::pump();
    EXPECT_EQ(log.failures, (Trace{"win32: step dblclick: #5 is no list view"}));
    // A negative column is a mistake in the call itself and throws, where a column the control
    // lacks is a script failure.
    EXPECT_THROW(win32::user::dblclick_cell("#7", "b", -1), std::invalid_argument);
}

TEST_F(Pick, ClicksOnlyTreeItemsOfOpenBranches) {
    const HWND tree = CreateWindowExW(0, WC_TREEVIEWW, u"", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT,
                                      10, 10, 120, 120, host, reinterpret_cast<HMENU>(tree_id), nullptr, nullptr);
    // Both branches hold a "pea" and both start closed, so the first pick finds the text but no
    // row to click.
    const HTREEITEM veg = insert_node(tree, TVI_ROOT, u"veg");
    insert_node(tree, veg, u"bean");
    const HTREEITEM pea = insert_node(tree, veg, u"pea");
    const HTREEITEM nut = insert_node(tree, TVI_ROOT, u"nut");
    insert_node(tree, nut, u"pea");

    pick("#8", "pea");
    EXPECT_EQ(log.failures, (Trace{"win32: step pick: item \"pea\" of #8 is not shown"}));

    // With veg open, its pea is the only one a person sees.
    log.failures.clear();
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(veg));
    pick("#8", "pea");
    // The caret is the tree's selected item; comparing handles tells this "pea" from the one under
    // "nut".
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)), pea);
    EXPECT_EQ(GetFocus(), tree);
    EXPECT_EQ(trace, (Trace{"click 8"}));
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(Pick, ClicksTheTabWithTheText) {
    const HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, u"", WS_CHILD | WS_VISIBLE | TCS_FOCUSNEVER, 10, 10, 200, 80,
                                      host, reinterpret_cast<HMENU>(tabs_id), nullptr, nullptr);
    for (const char16_t* text : {u"Main", u"More", u"Most"}) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPWSTR>(text);
        // Inserting at the current count appends, which keeps the tabs in the order of the array.
        SendMessageW(tabs, TCM_INSERTITEMW, SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), reinterpret_cast<LPARAM>(&item));
    }
    pick("#9", "More");
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(trace, (Trace{"selchange 9"}));

    log.failures.clear();
    pick("#9", "Less");
    EXPECT_EQ(log.failures, (Trace{"win32: step pick: no item \"Less\" in #9"}));
    // The failed pick leaves the tab chosen before it.
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 1);
}

}  // namespace
