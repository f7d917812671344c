/*
 * Drives a report-style list view through messages, scripted mouse and keyboard input and
 * repaints, and checks which notices its parent gets and in which order. The fixture's host window
 * writes notices, measure and draw requests as lines into the global trace, and a subclass put
 * over the control adds the left button messages that reach it. A typical test creates a list,
 * clears the trace, acts, lets the messages run and compares. Two more globals steer what the host
 * answers, and one keeps the control's own procedure for the subclasses; TearDown resets the trace
 * and the answers.
 */
#include <commctrl.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "control_host.h"
#include "message_log.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int list_id = 7;

// What the host hears from the list view and what its subclass sees of the mouse buttons.
Trace trace;
// The host's answer to LVN_DELETEALLITEMS; TRUE spares the notices for the single rows.
BOOL delete_all_answer = FALSE;
// Row height the host fills in for WM_MEASUREITEM; 0 leaves the height as the control proposed it.
UINT measured_height = 0;
// The procedure that create found on the list before subclassing it. Both subclasses pass messages
// on to it, so it must be set before a message reaches them.
WNDPROC list_class_procedure = nullptr;

std::string notice_name(UINT code) {
    switch (code) {
        case LVN_ITEMCHANGED: return "changed";
        case LVN_DELETEITEM: return "delete";
        case LVN_DELETEALLITEMS: return "delete-all";
        case LVN_BEGINDRAG: return "begin-drag";
        case LVN_BEGINRDRAG: return "begin-rdrag";
        case LVN_COLUMNCLICK: return "column";
        case NM_CLICK: return "click";
        case NM_RCLICK: return "rclick";
        case NM_DBLCLK: return "dblclk";
        default: return "other " + std::to_string(static_cast<int>(code));
    }
}

// The text of a callback cell names its row and sub-item.
void answer_display_info(NMLVDISPINFOW& info) {
    // Row and sub-item become one digit each, so both must stay below 10: row 1, sub-item 1 gives
    // r1c1.
    const std::u16string text = u"r" + std::u16string(1, static_cast<char16_t>(u'0' + info.item.iItem)) + u"c" +
                                std::u16string(1, static_cast<char16_t>(u'0' + info.item.iSubItem));
    // Writes into the buffer that came with the request, which has to hold four characters and the
    // closing zero.
    std::copy(text.begin(), text.end(), info.item.pszText);
    info.item.pszText[text.size()] = u'\0';
    trace.push_back("text " + std::to_string(info.item.iItem) + " " + std::to_string(info.item.iSubItem) + " data " +
                    std::to_string(info.item.lParam));
}

LRESULT on_notify(NMHDR& header) {
    if (header.idFrom != list_id) return 0;
    switch (header.code) {
        // The casts here rely on NMHDR being the first member of each notification structure.
        case LVN_GETDISPINFOW: answer_display_info(reinterpret_cast<NMLVDISPINFOW&>(header)); return 0;
        // Focus notices are left out of the trace, so the expected lines need not follow every
        // focus change.
        case NM_SETFOCUS:
        case NM_KILLFOCUS: return 0;
        case NM_CLICK:
        case NM_RCLICK:
        case NM_DBLCLK: {
            const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
            trace.push_back(notice_name(header.code) + " " + std::to_string(click.iItem));
            return 0;
        }
        default: {
            const auto& notice = reinterpret_cast<const NMLISTVIEW&>(header);
            // A column click names the column in iSubItem; the other notices name the row in
            // iItem, which is -1 when no single row is meant.
            const int index = header.code == LVN_COLUMNCLICK ? notice.iSubItem : notice.iItem;
            std::string line = notice_name(header.code) + " " + std::to_string(index);
            if (header.code == LVN_ITEMCHANGED) {
                // Old and new state as numbers: 3>0 is a row that was selected and focused and
                // lost both.
                line += " " + std::to_string(notice.uOldState) + ">" + std::to_string(notice.uNewState);
            }
            if (header.code == LVN_DELETEITEM || header.code == LVN_BEGINDRAG) {
                line += " data " + std::to_string(notice.lParam);
            }
            trace.push_back(line);
            return header.code == LVN_DELETEALLITEMS ? delete_all_answer : 0;
        }
    }
}

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NOTIFY: return on_notify(*reinterpret_cast<NMHDR*>(lparam));
        case WM_MEASUREITEM: {
            auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
            // CtlType 102 in the trace is ODT_LISTVIEW.
            trace.push_back("measure " + std::to_string(measure.CtlType));
            if (measured_height) measure.itemHeight = measured_height;
            return TRUE;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
            trace.push_back("draw " + std::to_string(item.CtlType) + " " + std::to_string(item.itemID) + " data " +
                            std::to_string(item.itemData) + " state " + std::to_string(item.itemState) + " top " +
                            std::to_string(item.rcItem.top));
            return TRUE;
        }
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

LRESULT CALLBACK recording_subclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Recorded before the message is passed on, so the notices the control sends while handling a
    // press come after "sub down". A release that the control takes for itself never gets here and
    // leaves no "sub up".
    if (message == WM_LBUTTONDOWN) trace.push_back("sub down");
    if (message == WM_LBUTTONUP) trace.push_back("sub up");
    return CallWindowProcW(list_class_procedure, window, message, wparam, lparam);
}

LRESULT CALLBACK destroy_swallowing_subclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The control never learns of its destruction, so it cannot tell its rows' end to the parent.
    if (message == WM_DESTROY || message == WM_NCDESTROY) return 0;
    return CallWindowProcW(list_class_procedure, window, message, wparam, lparam);
}

// Needs a process in which the list view class has not been registered yet, so it has to run
// before the ListView tests, whose SetUp calls InitCommonControls.
TEST(ListViewClass, ExistsOnlyOnceItsClassesAreAskedFor) {
    const auto create = [](const char16_t* name) {
        const HWND list =
            CreateWindowExW(0, name, u"", WS_CHILD, 0, 0, 10, 10, GetDesktopWindow(), nullptr, nullptr, nullptr);
        if (list) DestroyWindow(list);
        return list != nullptr;
    };
    EXPECT_FALSE(create(WC_LISTVIEWW));
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_TREEVIEW_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&init));
    EXPECT_FALSE(create(WC_LISTVIEWW));
    init.dwICC = ICC_LISTVIEW_CLASSES;
    ASSERT_TRUE(InitCommonControlsEx(&init));
    EXPECT_TRUE(create(WC_LISTVIEWW));
    EXPECT_TRUE(create(u"SYSLISTVIEW32"));
}

class ListView : public testing::Test {
protected:
    void SetUp() override {
        log.reset();
        // Without this call the list view class may not exist and create would get null.
        InitCommonControls();
        host = create_control_host(u"ListViewHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        // Destroying the host destroys the lists left in it, and their notices go through the
        // globals; these are reset afterwards.
        DestroyWindow(host);
        trace.clear();
        delete_all_answer = FALSE;
        measured_height = 0;
    }

    // A report with the columns Key (60 wide) and Value (80) and the rows a 1, b 2, c 3 whose
    // data are 100, 101, 102; subclassed so the trace shows what reaches the subclass.
    HWND create(DWORD style, bool callback_texts = false) {
        const HWND list = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT | style, 10, 10, 200,
                                          120, host, reinterpret_cast<HMENU>(list_id), nullptr, nullptr);
        const char16_t* titles[] = {u"Key", u"Value"};
        for (int column = 0; column < 2; ++column) {
            LVCOLUMNW fields{};
            fields.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            fields.pszText = const_cast<LPWSTR>(titles[column]);
            fields.cx = column == 0 ? 60 : 80;
            fields.iSubItem = column;
            SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&fields));
        }
        const char16_t* keys[] = {u"a", u"b", u"c"};
        const char16_t* values[] = {u"1", u"2", u"3"};
        for (int row = 0; row < 3; ++row) {
            LVITEMW item{};
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = row;
            // LPSTR_TEXTCALLBACKW stores no text but makes the control ask the parent with
            // LVN_GETDISPINFOW when it needs one.
            item.pszText = callback_texts ? LPSTR_TEXTCALLBACKW : const_cast<LPWSTR>(keys[row]);
            item.lParam = 100 + row;
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
            item.iSubItem = 1;
            item.pszText = callback_texts ? LPSTR_TEXTCALLBACKW : const_cast<LPWSTR>(values[row]);
            SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
        }
        list_class_procedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recording_subclass)));
        return list;
    }

    static RECT item_rect(HWND list, int row) {
        // LVM_GETITEMRECT reads from left which rectangle is wanted and then overwrites the whole
        // structure.
        RECT rect{LVIR_BOUNDS, 0, 0, 0};
        SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }

    // The middle of a row as a target in the host's client area, dy pixels lower; rows past the
    // last one lie where they would be.
    std::string row_point(HWND list, int row, int dy = 0) const {
        // Measured from row 0, so the list needs at least one row. Row -1 lies one row height
        // above it, in the header, and with three rows row 4 is empty space.
        const RECT first = item_rect(list, 0);
        const int height = first.bottom - first.top;
        POINT point{(first.left + first.right) / 2, first.top + row * height + height / 2 + dy};
        ClientToScreen(list, &point);
        ScreenToClient(host, &point);
        return "@" + std::to_string(point.x) + "," + std::to_string(point.y);
    }

    // A press and release posted to the middle of a row, with the mouse keys given; modifiers
    // cannot be held through the scripted user.
    static void post_click(HWND list, int row, WPARAM keys, bool left = true) {
        // The row must exist here, since its own rectangle is asked for. Keys go with the press
        // only, and nothing happens until the messages are pumped.
        const RECT rect = item_rect(list, row);
        const LPARAM point = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        PostMessageW(list, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, keys, point);
        PostMessageW(list, left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, point);
    }

    static void set_state(HWND list, int row, UINT state, UINT mask) {
        LVITEMW item{};
        item.state = state;
        // Bits outside the mask keep their value. Row -1 addresses every row.
        item.stateMask = mask;
        SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }

    static std::vector<int> selected(HWND list) {
        std::vector<int> rows;
        // The search starts after the row given, so -1 begins at row 0; the answer -1 ends the
        // loop.
        for (int row = -1; (row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, row, LVNI_SELECTED))) != -1;) {
            rows.push_back(row);
        }
        return rows;
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
};

// A list style, an action on a list whose row 0 is selected and focused, and the selection and
// trace expected after it.
struct ChangeCase {
    const char* name;
    DWORD style;
    std::function<void(HWND)> act;
    std::vector<int> selected;
    Trace trace;
};

TEST_F(ListView, ProgrammaticAndUserChangesNotifyAsThePlatformDoes) {
    // States: 1 focused, 2 selected. Row 0 starts selected and focused; "sub" lines are what the
    // subclass sees of the left button.
    const auto at = [this](int row, int dy = 0) {
        // Gives a function rather than a point, because the list exists only once its case runs.
        return [this, row, dy](HWND list) { return row_point(list, row, dy); };
    };
    const ChangeCase cases[] = {
        {"texts and columns are silent",
         LVS_SINGLESEL,
         [](HWND list) {
             LVITEMW item{};
             item.pszText = const_cast<LPWSTR>(u"z");
             SendMessageW(list, LVM_SETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item));
             SendMessageW(list, LVM_SETCOLUMNWIDTH, 1, 90);
         },
         {0},
         {}},
        {"setting a state tells each changed row",
         LVS_SINGLESEL,
         [](HWND list) { set_state(list, 2, LVIS_SELECTED | LVIS_FOCUSED, 0x0F); },
         {2},
         {"changed 0 3>0", "changed 2 0>3"}},
        {"row -1 selects every row, even of a single-selection list",
         LVS_SINGLESEL,
         [](HWND list) { set_state(list, -1, LVIS_SELECTED, LVIS_SELECTED); },
         {0, 1, 2},
         {"changed 1 0>2", "changed 2 0>2"}},
        {"deleting a row tells its data",
         LVS_SINGLESEL,
         [](HWND list) { SendMessageW(list, LVM_DELETEITEM, 1, 0); },
         {0},
         {"delete 1 data 101"}},
        {"deleting all rows tells each row",
         LVS_SINGLESEL,
         [](HWND list) { SendMessageW(list, LVM_DELETEALLITEMS, 0, 0); },
         {},
         {"delete-all -1", "delete 0 data 100", "delete 1 data 101", "delete 2 data 102"}},
        {"a TRUE answer spares the rows' notices",
         LVS_SINGLESEL,
         [](HWND list) {
             // Stays TRUE for the cases after this one, until TearDown. None of them deletes all
             // rows before its trace is compared; one that did would see no row notices.
             delete_all_answer = TRUE;
             SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
         },
         {},
         {"delete-all -1"}},
        {"a click selects, then tells the click after the release",
         LVS_SINGLESEL,
         [&](HWND list) { win32::user::click(at(1)(list)); },
         {1},
         {"sub down", "changed 0 3>0", "changed 1 0>3", "click 1"}},
        {"a right click selects and tells it",
         LVS_SINGLESEL,
         [&](HWND list) { win32::user::rclick(at(2)(list)); },
         {2},
         {"changed 0 3>0", "changed 2 0>3", "rclick 2"}},
        {"a click below the rows clears the selection",
         0,
         [&](HWND list) { win32::user::click(at(4)(list)); },
         {},
         {"sub down", "changed 0 3>1", "click -1"}},
        {"a drag begins beyond the drag distance and makes no click",
         LVS_SINGLESEL,
         [&](HWND list) { win32::user::drag(at(1)(list), at(1, 30)(list)); },
         {1},
         {"sub down", "changed 0 3>0", "changed 1 0>3", "begin-drag 1 data 101", "sub up"}},
        {"a move within the drag distance still clicks",
         LVS_SINGLESEL,
         [&](HWND list) { win32::user::drag(at(1)(list), at(1, 4)(list)); },
         {1},
         {"sub down", "changed 0 3>0", "changed 1 0>3", "click 1"}},
        {"a double click tells both clicks; its release is left to the subclass",
         LVS_SINGLESEL,
         [&](HWND list) { win32::user::dblclick(at(2)(list)); },
         {2},
         {"sub down", "changed 0 3>0", "changed 2 0>3", "click 2", "dblclk 2", "sub up"}},
        {"a click on the header tells the column",
         LVS_SINGLESEL,
         [&](HWND list) { win32::user::click(at(-1)(list)); },
         {0},
         {"sub down", "column 1"}},
        {"Ctrl adds a row to a multiple selection",
         0,
         [](HWND list) { post_click(list, 2, MK_CONTROL); },
         {0, 2},
         {"sub down", "changed 0 3>2", "changed 2 0>3", "click 2"}},
        {"Shift selects from the last plain click on",
         0,
         [](HWND list) {
             // Row 0 is already selected and focused, so the plain click changes nothing but makes
             // it the start of the range.
             post_click(list, 0, 0);
             post_click(list, 2, MK_SHIFT);
         },
         {0, 1, 2},
         {"sub down", "click 0", "sub down", "changed 1 0>2", "changed 2 0>2", "changed 0 3>2", "changed 2 2>3",
          "click 2"}},
        {"a right press keeps a multiple selection it lands in",
         0,
         [](HWND list) {
             // Row 1 joins row 0, and the right press then moves the focus to it without dropping
             // row 0.
             set_state(list, 1, LVIS_SELECTED, LVIS_SELECTED);
             post_click(list, 1, 0, false);
         },
         {0, 1},
         {"changed 1 0>2", "changed 0 3>2", "changed 1 2>3", "rclick 1"}},
        {"keys move the selection with state changes only",
         LVS_SINGLESEL,
         [](HWND list) {
             SetFocus(list);
             win32::user::key("Down");
             win32::user::key("End");
             // The second End is already at the last row and adds no line.
             win32::user::key("End");
         },
         {2},
         {"changed 0 3>0", "changed 1 0>3", "changed 1 3>0", "changed 2 0>3"}},
        {"Shift extends a multiple selection by keys",
         0,
         [](HWND list) {
             SetFocus(list);
             // The new row is selected before the focus leaves the old one, hence 0>2 for row 1
             // first and 2>3 for it last.
             win32::user::key("Shift+Down");
         },
         {0, 1},
         {"changed 1 0>2", "changed 0 3>2", "changed 1 2>3"}},
    };
    for (const ChangeCase& change : cases) {
        const HWND list = create(change.style);
        // Setting the starting state sends notices of its own, so the trace is cleared only
        // afterwards.
        set_state(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        trace.clear();
        change.act(list);
        // Runs the input the action posted or scripted; the trace is complete only after it.
        win32::user::pump();
        EXPECT_EQ(selected(list), change.selected) << change.name;
        EXPECT_EQ(trace, change.trace) << change.name;
        EXPECT_TRUE(log.failures.empty()) << change.name;
        // The notices of destruction land in the trace after the comparison and are cleared in the
        // next round.
        DestroyWindow(list);
    }
}

TEST_F(ListView, AsksForCallbackTextsOnlyWhenItNeedsThem) {
    const HWND list = create(LVS_SINGLESEL, true);
    EXPECT_TRUE(trace.empty());

    char16_t text[16] = {};
    LVITEMW item{};
    item.iSubItem = 1;
    item.pszText = text;
    item.cchTextMax = 16;
    // The answer 4 is the length of r1c1. One cell was wanted, so one request is made, and it
    // carries the row's data.
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item)), 4);
    EXPECT_EQ(std::u16string(text), u"r1c1");
    EXPECT_EQ(trace, (Trace{"text 1 1 data 101"}));

    trace.clear();
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    EXPECT_TRUE(trace.empty()) << "nothing is painted while redrawing is off";

    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    // Painting asks for each cell once, row by row and left to right within a row.
    EXPECT_EQ(trace, (Trace{"text 0 0 data 100", "text 0 1 data 100", "text 1 0 data 101", "text 1 1 data 101",
                            "text 2 0 data 102", "text 2 1 data 102"}));
}

// Rows changed while redrawing is off are shown once it is on again, with no call of the
// caller's own.
TEST_F(ListView, RowsChangedWhileRedrawingIsOffShowWhenItIsOn) {
    const HWND list = create(LVS_SINGLESEL, true);
    // Paints everything first, so that an update region seen later can only come from the changes
    // below.
    UpdateWindow(list);
    ASSERT_FALSE(GetUpdateRect(list, nullptr, FALSE));

    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    // The three rows of create go and one with data 200 takes their place, all while nothing is
    // redrawn.
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.pszText = LPSTR_TEXTCALLBACKW;
    item.lParam = 200;
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    SendMessageW(list, LVM_SETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_FALSE(GetUpdateRect(list, nullptr, FALSE)) << "nothing to paint while redrawing is off";

    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    EXPECT_TRUE(GetUpdateRect(list, nullptr, FALSE));
    trace.clear();
    // The requests for data 200 prove that the new row is painted, and the deleted ones are not.
    UpdateWindow(list);
    EXPECT_EQ(trace, (Trace{"text 0 0 data 200", "text 0 1 data 200"}));
}

TEST_F(ListView, OwnerDrawnRowsAreMeasuredAndDrawnByTheParent) {
    // Set before create, because the control asks for the height while it is being created.
    measured_height = 25;
    const HWND list = create(LVS_OWNERDRAWFIXED | LVS_SINGLESEL);
    EXPECT_EQ(trace, (Trace{"measure 102"})) << "measured at creation";
    const RECT first = item_rect(list, 0);
    EXPECT_EQ(first.bottom - first.top, 25);

    trace.clear();
    measured_height = 30;
    // A null font selects the default one, yet the row height is asked for again and becomes 30.
    SendMessageW(list, WM_SETFONT, 0, FALSE);
    EXPECT_EQ(trace, (Trace{"measure 102"})) << "measured again for a new font";

    set_state(list, 1, LVIS_SELECTED, LVIS_SELECTED);
    trace.clear();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    const auto top = [&](int row) { return std::to_string(item_rect(list, row).top); };
    // The state here is that of owner drawing, where 1 is ODS_SELECTED, not the list view's 2 for
    // selected.
    EXPECT_EQ(trace, (Trace{"draw 102 0 data 100 state 0 top " + top(0), "draw 102 1 data 101 state 1 top " + top(1),
                            "draw 102 2 data 102 state 0 top " + top(2)}));
    EXPECT_EQ(item_rect(list, 1).top - item_rect(list, 0).top, 30);
}

TEST_F(ListView, RectanglesAndHitTestsAgree) {
    const HWND list = create(LVS_SINGLESEL);
    const RECT bounds = item_rect(list, 1);
    EXPECT_EQ(bounds.right - bounds.left, 140) << "a row is as wide as its columns";

    // On the way in left holds the kind of rectangle and top the sub-item; sub-item 1 then runs
    // from 60, the end of the first column, to 60 + 80 = 140.
    RECT sub_item{LVIR_BOUNDS, 0, 0, 0};
    ASSERT_TRUE(SendMessageW(list, LVM_GETSUBITEMRECT, 1, reinterpret_cast<LPARAM>(&sub_item)));
    EXPECT_EQ(sub_item.left, bounds.left);
    EXPECT_EQ(sub_item.right, bounds.right) << "sub-item 0 as a whole is the row";
    sub_item = RECT{LVIR_BOUNDS, 1, 0, 0};
    ASSERT_TRUE(SendMessageW(list, LVM_GETSUBITEMRECT, 1, reinterpret_cast<LPARAM>(&sub_item)));
    EXPECT_EQ(sub_item.left, 60);
    EXPECT_EQ(sub_item.right, 140);
    EXPECT_EQ(sub_item.top, bounds.top);

    LVHITTESTINFO hit{};
    // x 70 lies in the second column, which starts at 60.
    hit.pt = POINT{70, (bounds.top + bounds.bottom) / 2};
    EXPECT_EQ(SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
    EXPECT_EQ(hit.iSubItem, 1);
    hit.pt = POINT{70, 1};
    EXPECT_EQ(SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), -1) << "the header";
    EXPECT_EQ(hit.flags, static_cast<UINT>(LVHT_NOWHERE));
    RECT missing{LVIR_BOUNDS, 0, 0, 0};
    EXPECT_FALSE(SendMessageW(list, LVM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&missing)));

    // The distance is in pixels: one row height down makes row 1 the top one and puts row 2 where
    // row 1 was.
    SendMessageW(list, LVM_SCROLL, 0, bounds.bottom - bounds.top);
    EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 1);
    EXPECT_EQ(item_rect(list, 2).top, bounds.top) << "rows move up as the list scrolls";
    SendMessageW(list, LVM_ENSUREVISIBLE, 0, FALSE);
    EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 0);
}

TEST_F(ListView, ItemsAndColumnsAnswerWhatWasStored) {
    const HWND list = create(0);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    // An index past the end is cut to the row count, so the row becomes number 3.
    item.iItem = 99;
    item.pszText = const_cast<LPWSTR>(u"d");
    item.lParam = 103;
    EXPECT_EQ(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), 3) << "past the end appends";
    item.iSubItem = 1;
    EXPECT_EQ(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), -1)
        << "rows begin at sub-item 0";
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 4);

    set_state(list, 2, LVIS_FOCUSED, LVIS_FOCUSED);
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 2);
    char16_t text[4] = {};
    LVITEMW read{};
    read.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    read.iItem = 2;
    // Sub-item 1 selects the text of the Value column, while the data and state read with it are
    // the row's.
    read.iSubItem = 1;
    read.stateMask = 0xFF;
    read.pszText = text;
    read.cchTextMax = 4;
    ASSERT_TRUE(SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
    EXPECT_EQ(std::u16string(text), u"3");
    EXPECT_EQ(read.lParam, 102);
    EXPECT_EQ(read.state, static_cast<UINT>(LVIS_FOCUSED));
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMSTATE, 2, LVIS_SELECTED), 0);

    EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 1, 0), 80);
    // Room for two characters and the closing zero, so Value is read as Va.
    char16_t title[3] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = title;
    column.cchTextMax = 3;
    ASSERT_TRUE(SendMessageW(list, LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column)));
    EXPECT_EQ(std::u16string(title), u"Va") << "cut to the buffer";
    EXPECT_EQ(SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&column)), -1);
    // A mask of 0 sets the whole style; the answer is the style before, which was 0.
    EXPECT_EQ(SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES), 0);
    EXPECT_EQ(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), LVS_EX_GRIDLINES);
}

TEST_F(ListView, DestructionTellsTheRowsUnlessASubclassKeepsItFromTheControl) {
    for (const bool swallowed : {false, true}) {
        const HWND list = create(LVS_SINGLESEL);
        // Replaces the recording subclass. The window is destroyed all the same, but the control
        // sends no notices because it never sees the messages.
        if (swallowed) SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(destroy_swallowing_subclass));
        trace.clear();
        DestroyWindow(list);
        EXPECT_FALSE(IsWindow(list));
        const Trace expected =
            swallowed ? Trace{} : Trace{"delete-all -1", "delete 0 data 100", "delete 1 data 101", "delete 2 data 102"};
        EXPECT_EQ(trace, expected) << (swallowed ? "swallowed" : "plain");
    }
}

// selected_row is the background expected in row 1, the selected one.
struct PaintCase {
    const char* name;
    DWORD style;
    bool focused;
    COLORREF selected_row;
};

TEST_F(ListView, PaintsTheHeaderAndTheSelectionWhereItShows) {
    const PaintCase cases[] = {
        {"focused", LVS_SINGLESEL, true, GetSysColor(COLOR_HIGHLIGHT)},
        {"unfocused hides the selection", LVS_SINGLESEL, false, GetSysColor(COLOR_WINDOW)},
        {"unfocused with LVS_SHOWSELALWAYS dims it", LVS_SINGLESEL | LVS_SHOWSELALWAYS, false,
         GetSysColor(COLOR_BTNFACE)},
    };
    for (const PaintCase& paint : cases) {
        const HWND list = create(paint.style);
        set_state(list, 0, 0, LVIS_SELECTED);
        set_state(list, 1, LVIS_SELECTED, LVIS_SELECTED);
        // The focus goes to the host in the unfocused cases, so that it is surely not on the list.
        SetFocus(paint.focused ? list : host);
        InvalidateRect(list, nullptr, TRUE);
        UpdateWindow(list);
        const RECT row = item_rect(list, 1);
        const int middle = (row.top + row.bottom) / 2;
        const HDC dc = GetDC(list);
        // The header fills the space above row 0, so half of that row's top lies inside it.
        EXPECT_EQ(GetPixel(dc, 50, item_rect(list, 0).top / 2), GetSysColor(COLOR_BTNFACE))
            << paint.name << ": the header";
        // x 120 is in the second column, 60 to 140, well right of its one-digit text, so the
        // background is seen.
        EXPECT_EQ(GetPixel(dc, 120, middle), paint.selected_row) << paint.name;
        EXPECT_EQ(GetPixel(dc, 120, middle + (row.bottom - row.top)), GetSysColor(COLOR_WINDOW)) << paint.name;
        // The columns end at 140; the selection colour must not reach beyond them.
        EXPECT_EQ(GetPixel(dc, 170, middle), GetSysColor(COLOR_WINDOW)) << paint.name << ": right of the columns";
        ReleaseDC(list, dc);
        DestroyWindow(list);
    }
}

}  // namespace
