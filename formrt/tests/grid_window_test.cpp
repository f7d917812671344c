/*
 * Tests a window that arranges its children in columns and rows, each described by a band with a
 * minimum, a requested size and a computed size. The division of space is tested first on plain
 * arrays, without a window. The other tests send messages to a real grid window, or drag its
 * separators with a scripted mouse, and then compare the bands and the places of the children.
 * With the default margins of 2 and a gap of 5, the expected pixels can be worked out by hand.
 */
#include "loomrun/runtime_state.h"
#include "loomrun/widgets/gtk_window.h"

#include "testing/scripted_user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

TEST(DistributeBands, GivesRequestedSizesWhileThereIsRoomAndTheRestToTheLast) {
    struct Case {
        const char* name;
        std::vector<GTKBand> bands;
        int available;
        std::vector<int> computed;
        std::vector<int> sizes;
    };
    // With room for all, 20+5+20+5 uses 50 of 100 and the last band gets the other 50. With 22,
    // the gap of 5 leaves 17 for the first band. With 60, the last would get 10, below its minimum
    // of 30, so it gets 0 and the one before grows to 30. The splitter cases sit on that edge:
    // 204-155 leaves 49, one short of the minimum 50, so the first band takes 150+49=199; 205
    // leaves exactly 50, which is enough.
    const Case cases[] = {
        {"room for all", {{3, 20, -1}, {3, 20, -1}, {3, 20, -1}}, 100, {20, 20, 50}, {20, 20, 20}},
        {"second band cut", {{3, 20, -1}, {3, 20, -1}, {3, 20, -1}}, 30, {20, 5, 0}, {20, 20, 20}},
        {"first band and its gap fill all", {{3, 20, -1}, {3, 20, -1}, {3, 20, -1}}, 22, {17, 0, 0}, {20, 20, 20}},
        {"last below its minimum gives to the one before", {{3, 20, -1}, {3, 20, -1}, {30, 20, -1}}, 60,
         {20, 30, 0}, {20, 20, 20}},
        {"splitter of 208", {{50, 150, -1}, {50, 100, -1}}, 204, {199, 0}, {150, 100}},
        {"splitter of 209", {{50, 150, -1}, {50, 100, -1}}, 205, {150, 50}, {150, 100}},
        {"splitter of 400", {{50, 150, -1}, {50, 100, -1}}, 396, {150, 241}, {150, 100}},
        {"request below the minimum", {{10, 5, -1}, {3, 20, -1}}, 100, {0, 95}, {0, 20}},
        {"no room", {{3, 20, -1}, {3, 20, -1}}, -10, {0, 0}, {20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call writes into the bands, so each case works on a copy.
        std::vector<GTKBand> bands = c.bands;
        distribute_bands(bands.data(), static_cast<int>(bands.size()), c.available, 5);
        std::vector<int> computed;
        std::vector<int> sizes;
        for (const GTKBand& band : bands) {
            computed.push_back(band.computed);
            sizes.push_back(band.size);
        }
        EXPECT_EQ(computed, c.computed);
        EXPECT_EQ(sizes, c.sizes) << "a request below the minimum is dropped in the band itself";
    }
}

// A grid window of 200 by 100 in a popup, and static children to put into its cells.
class GridWindow : public ScriptedUser {
protected:
    GridWindow() {
        // The window class has to exist before make_grid creates a window of it.
        register_gtk_window_class(loomrun_module(), 1);
        frame = CreateWindowExW(0, u"Static", u"Frame", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
        grid = make_grid();
    }
    // Destroying the frame takes the grid and the grid's children with it.
    ~GridWindow() override { DestroyWindow(frame); }

    // A grid of 200 by 100 at the frame's origin.
    HWND make_grid() const {
        return CreateWindowExA(0, gtk_window_class, "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, frame, nullptr,
                               loomrun_module(), nullptr);
    }
    // A new grid in place of the one there is.
    void renew_grid() {
        // The children go with the old grid, so window handles taken before this call can't be
        // used after it.
        DestroyWindow(grid);
        grid = make_grid();
    }

    HWND child() const {
        return CreateWindowExW(0, u"Static", u"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, grid, nullptr, nullptr, nullptr);
    }
    LRESULT send(UINT message, WPARAM wparam = 0, const void* lparam = nullptr) const {
        // SendMessageW returns only after the message was handled, so callers may pass the address
        // of a local or of a parameter. Some messages take a plain number in the same place.
        return SendMessageW(grid, message, wparam, reinterpret_cast<LPARAM>(lparam));
    }
    LRESULT place(HWND window, GTKCell cell) const { return send(GTKM_PLACECHILD, reinterpret_cast<WPARAM>(window), &cell); }
    void add_column(GTKBand band) const { send(GTKM_ADDCOLUMN, 0, &band); }
    void set_column(int index, GTKBand band) const { send(GTKM_SETCOLUMN, static_cast<WPARAM>(index), &band); }
    void set_row(int index, GTKBand band) const { send(GTKM_SETROW, static_cast<WPARAM>(index), &band); }
    void add_row(GTKBand band) const { send(GTKM_ADDROW, 0, &band); }
    GTKBand column(int index) const {
        // Starts zeroed, so a refused request reads as an empty band.
        GTKBand band{};
        send(GTKM_GETCOLUMN, static_cast<WPARAM>(index), &band);
        return band;
    }
    GTKBand row(int index) const {
        GTKBand band{};
        send(GTKM_GETROW, static_cast<WPARAM>(index), &band);
        return band;
    }
    // The window's place in the grid's client area.
    RECT where(HWND window) const {
        RECT rect;
        // This gives screen coordinates, so both corners are converted to compare them with the
        // grid's own layout.
        GetWindowRect(window, &rect);
        POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
        ScreenToClient(grid, &corners[0]);
        ScreenToClient(grid, &corners[1]);
        return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    // Drags with the scripted user, the points in the grid's client area, which lies at the
    // frame's origin.
    static void drag(POINT from, POINT to) {
        win32::user::mouse("down", "@" + std::to_string(from.x) + "," + std::to_string(from.y));
        win32::user::mouse("move", "@" + std::to_string(to.x) + "," + std::to_string(to.y));
        win32::user::mouse("up");
        win32::user::pump();
    }

    HWND frame;
    HWND grid;
};

MATCHER_P4(IsRect, left, top, right, bottom, "") {
    return arg.left == left && arg.top == top && arg.right == right && arg.bottom == bottom;
}

// Leaves out the computed size, which follows from the layout; only what was asked for is
// compared.
MATCHER_P2(IsBand, minimum, size, "") { return arg.minimum == minimum && arg.size == size; }

TEST_F(GridWindow, OneChildTakesTheWholeGridInsideTheMargins) {
    const HWND only = child();
    // Placing answers with the window already in the cell, so 0 here means the cell was free.
    EXPECT_EQ(place(only, {0, 0}), 0);
    EXPECT_THAT(where(only), IsRect(2, 2, 198, 98));
    // Adding answers with the new number of columns.
    EXPECT_EQ(send(GTKM_ADDCOLUMN), 2) << "a new grid has one column";
}

// The first child ends at 2+20=22, and after the gap of 5 the second starts at 27. The zone that
// reacts to the mouse is x 20 to 24, so it begins over the first child's last two pixels.
TEST_F(GridWindow, TwoColumnsLeaveTheSeparatorZoneBetweenTheirChildren) {
    add_column({3, 20, -1});
    const HWND first = child();
    const HWND second = child();
    place(first, {0, 0});
    place(second, {1, 0});
    EXPECT_THAT(where(first), IsRect(2, 2, 22, 98));
    EXPECT_THAT(where(second), IsRect(27, 2, 198, 98));
    const HCURSOR across = LoadCursorW(nullptr, IDC_SIZEWE);
    for (int x = 18; x <= 26; ++x) {
        // Cleared each time, or the cursor set for the previous x would count for this one.
        SetCursor(nullptr);
        // Sent straight to the grid, so positions covered by a child can be tried too.
        SendMessageW(grid, WM_MOUSEMOVE, 0, MAKELPARAM(x, 50));
        EXPECT_EQ(GetCursor() == across, x >= 20 && x <= 24) << x;
    }
}

TEST_F(GridWindow, DraggedSeparatorSetsTheSizeFromTheChildsStartToTheDrop) {
    struct Case {
        const char* name;
        int to_x;
        int size;
        RECT first;
    };
    // Dragging from 23 to 101 moves the separator by 78, so the size becomes 20+78=98 and the
    // right edge 2+98=100. Dragging to -30 would make the size negative; it stops at 0, while the
    // band keeps its minimum of 3.
    const Case cases[] = {
        {"to the right", 101, 98, {2, 2, 100, 98}},
        {"above the band's start", -30, 0, {2, 2, 2, 98}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renew_grid();
        add_column({3, 20, -1});
        const HWND first = child();
        place(first, {0, 0});
        drag({23, 50}, {c.to_x, 50});
        EXPECT_THAT(column(0), IsBand(3, c.size));
        EXPECT_THAT(where(first), IsRect(c.first.left, c.first.top, c.first.right, c.first.bottom));
    }
}

// The point 43,43 lies in the zones of both separators, so one drag changes both bands: 40+30=70
// across and 40+20=60 down. The last child then starts at 2+70+5=77 and 2+60+5=67.
TEST_F(GridWindow, CrossingDragSizesTheRowAndTheColumn) {
    set_column(0, {3, 40, -1});
    add_column({3, 40, -1});
    set_row(0, {3, 40, -1});
    add_row({3, 40, -1});
    const HWND last = child();
    place(last, {1, 1});
    EXPECT_THAT(where(last), IsRect(47, 47, 198, 98));
    drag({43, 43}, {73, 63});
    EXPECT_THAT(column(0), IsBand(3, 70));
    EXPECT_THAT(row(0), IsBand(3, 60));
    EXPECT_THAT(where(last), IsRect(77, 67, 198, 98));
}

TEST_F(GridWindow, LostCaptureCancelsTheDragAndKeepsTheSizes) {
    add_column({3, 20, -1});
    win32::user::mouse("down", "@22,50");
    // Switching away takes the mouse capture in the middle of the drag, so the move and release
    // that follow must not set a size.
    win32::user::switch_away();
    win32::user::mouse("move");
    win32::user::mouse("up");
    win32::user::switch_back();
    win32::user::pump();
    EXPECT_THAT(column(0), IsBand(3, 20));
    EXPECT_EQ(GetCapture(), nullptr);
}

// Each case starts from a new grid of two columns {3,20} and one row, a child in {0,0} moved
// away from its cell; a message that lays the grid out puts it back.
TEST_F(GridWindow, MessagesAnswerAsTheyShouldAndOnlyChangesLayOut) {
    const GTKBand band{3, 30, -1};
    GTKBand filled{};
    // A cell is given as column, then row; columns 0 and 1 exist, so column 5 is outside.
    const GTKCell outside{5, 0};
    const GTKCell empty{1, 0};
    const GTKCell occupied{0, 0};
    struct Case {
        const char* name;
        UINT message;
        WPARAM wparam;
        const void* lparam;
        // The occupant's handle is known only once a case runs, so -1 stands in for it in the
        // table.
        LRESULT answer;  // -1: the occupant
        bool lays_out;
    };
    // Some messages carry a band or row number where others carry a pointer; this lets both fit
    // one table field.
    const auto index = [](LPARAM value) { return reinterpret_cast<const void*>(value); };
    // Adding answers with the new count; inserting, deleting, setting and getting a band answer 1
    // or 0 for done or refused. The gap, margin and zone messages answer 0 even though they lay
    // the grid out, so the answer alone doesn't tell whether they worked.
    const Case cases[] = {
        {"add column", GTKM_ADDCOLUMN, 0, &band, 3, true},
        {"add row without band", GTKM_ADDROW, 0, nullptr, 2, true},
        {"delete empty column", GTKM_DELETECOLUMN, 0, index(1), 1, true},
        {"delete column holding a window", GTKM_DELETECOLUMN, 0, index(0), 0, false},
        {"delete column out of range", GTKM_DELETECOLUMN, 0, index(2), 0, false},
        {"delete the only row", GTKM_DELETEROW, 0, index(0), 0, false},
        {"place outside the bands", GTKM_PLACECHILD, 0, &outside, 0, false},
        {"place into an occupied cell", GTKM_PLACECHILD, 0, &occupied, -1, false},
        {"remove from an empty cell", GTKM_REMOVECHILD, 0, &empty, 0, false},
        {"remove the occupant, which stays put", GTKM_REMOVECHILD, 0, &occupied, -1, false},
        {"insert column at the end", GTKM_INSERTCOLUMN, 2, &band, 1, true},
        {"insert column past the end", GTKM_INSERTCOLUMN, 3, &band, 0, false},
        {"insert row before the first", GTKM_INSERTROW, 0, &band, 1, true},
        {"get column", GTKM_GETCOLUMN, 1, &filled, 1, false},
        {"get column out of range", GTKM_GETCOLUMN, 2, &filled, 0, false},
        {"get row without band", GTKM_GETROW, 0, nullptr, 0, false},
        {"set column", GTKM_SETCOLUMN, 0, &band, 1, true},
        {"set row out of range", GTKM_SETROW, 1, &band, 0, false},
        {"column gap", GTKM_SETCOLUMNGAP, 0, index(9), 0, true},
        {"row gap", GTKM_SETROWGAP, 0, index(9), 0, true},
        {"margin x", GTKM_SETMARGINX, 0, index(4), 0, true},
        {"margin y", GTKM_SETMARGINY, 0, index(4), 0, true},
        {"column zone", GTKM_SETCOLUMNZONE, 0, index(9), 0, true},
        {"row zone", GTKM_SETROWZONE, 0, index(9), 0, true},
        {"column count", GTKM_GETCOLUMNCOUNT, 0, nullptr, 2, false},
        {"row count", GTKM_GETROWCOUNT, 0, nullptr, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renew_grid();
        add_column({3, 20, -1});
        const HWND occupant = child();
        place(occupant, occupied);
        // Moves the window without telling the grid. No layout here would put a child of the first
        // column at x 150, so a left edge other than 150 shows that the grid was laid out again.
        SetWindowPos(occupant, nullptr, 150, 50, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
        const LRESULT answer = send(c.message, c.wparam, c.lparam);
        EXPECT_EQ(answer, c.answer == -1 ? reinterpret_cast<LRESULT>(occupant) : c.answer);
        EXPECT_EQ(where(occupant).left != 150, c.lays_out);
    }
    // The refused request for column 2 came after the good one with the same buffer, so this also
    // shows that a refusal leaves the caller's band alone.
    EXPECT_THAT(filled, IsBand(3, 20));
}

// Setting or inserting without a band gives minimum 0 and size 0, unlike getting without a band,
// which is refused.
TEST_F(GridWindow, MissingBandStandsForTheNullBand) {
    add_column({3, 20, -1});
    EXPECT_EQ(send(GTKM_SETCOLUMN, 1), 1);
    EXPECT_THAT(column(1), IsBand(0, 0));
    EXPECT_EQ(send(GTKM_INSERTROW, 1), 1);
    EXPECT_THAT(row(1), IsBand(0, 0));
}

}  // namespace
