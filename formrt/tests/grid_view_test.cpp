/*
 * Tests a grid whose rows live in the host: to show a cell, the widget first tells the host which
 * row is current and then reads the value at that cursor. Selections travel the other way, as one
 * index or as an array of indices. The fixture registers a plain grid and one with several
 * selected rows, and the shared shelf object logs or holds what the widgets read and write.
 */
#include "list_fixture.h"

#include "loomrun/link_signs.h"
#include "loomrun/widgets/IndependentGridView.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// No form base names the grid view: the test gives it a sign of its own.
constexpr int32_t test_grid_sign = 9010;
constexpr int32_t several_rows_grid_sign = 9011;

// A grid whose control tells several selected rows, as a program's heir of the grid may.
class SeveralRowsGrid : public CLOOMRUN_IndependentGridView {
public:
    using CLOOMRUN_IndependentGridView::CLOOMRUN_IndependentGridView;

    // The heir needs its own Clone, since a copy made as the base class would lose the two
    // overrides below.
    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override {
        return std::make_unique<SeveralRowsGrid>(host_table);
    }
    bool IsMultiSelect(DWORD) override { return true; }
    // Starts the search at -1, before the first row, and goes on from each hit until -1 comes
    // back. Control rows count from 0 and host rows from the lower bound, so row 2 with a lower
    // bound of 1 is stored as 3. The list is cleared first, or a second call would add to the old
    // picks.
    int32_t GetSelItems() override {
        multi_selection_.clear();
        for (LRESULT row = -1; (row = SendMessageW(window(), LVM_GETNEXTITEM, row, LVNI_SELECTED)) != -1;)
            multi_selection_.push_back(static_cast<int32_t>(row) + lower_bound_);
        return static_cast<int32_t>(multi_selection_.size());
    }
};

class GridViews : public ListViewTest {
protected:
    GridViews() {
        // The constructor runs for each test, but the static makes the registration happen once
        // per process.
        static const bool registered =
            loomrun_widget_server().Register(test_grid_sign, std::make_unique<CLOOMRUN_IndependentGridView>(nullptr)) &&
            loomrun_widget_server().Register(several_rows_grid_sign, std::make_unique<SeveralRowsGrid>(nullptr));
        (void)registered;
    }

    // A grid of the shelf's cursor rows with one column, the name at the cursor, and the
    // selection index bound to the feature.
    static ItemHandle grid(ItemHandle form_item, int32_t sign = test_grid_sign, const char* index = "index") {
        ItemHandle item = control(form_item, sign, {10, 10, 200, 120}, WS_TABSTOP | WS_BORDER | LVS_REPORT);
        ItemHandle group_item = group(item, VL_LIST_VIEW);
        ItemHandle rows = ensure(group_item, VL_GRID_ROWS);
        shelf_link(rows, VL_GRID_LOWER, 'V', "lower");
        shelf_link(rows, VL_GRID_COUNT, 'V', "count");
        shelf_link(rows, VL_GRID_CURRENT, 'V', "cursor");
        // The feature named here receives the selection: a single number for "index", an array for
        // "picks".
        shelf_link(ensure(group_item, VL_SELECTION_INDEX), VL_NEXT, 'V', index);
        ItemHandle name = shelf_link(ensure(group_item, VL_COLUMNS), 1, 'F', "cursor_name");
        vlf_add_property(name, String, VL_COLUMN_SIGNATURE, "S");
        set_int(name, VL_WIDTH, 100);
        return item;
    }
};

TEST_F(GridViews, EachRowsCellsAreReadRightAfterTheHostWasGivenTheRowsIndex) {
    ItemHandle form_item = shelf_form();
    grid(form_item);
    CLOOMRUN_Form* form = show_shelf(form_item);
    // Showing the form may already have read rows, so the log is emptied before the snapshot makes
    // the grid paint.
    shelf.cursor_log.clear();
    const TempFolder folder;
    ASSERT_TRUE(win32::user::snapshot(form->window(), folder.path("grid.png")));
    EXPECT_THAT(shelf.cursor_log, ElementsAre("set 1", "read 1", "set 2", "read 2", "set 3", "read 3"));
    // Row 2 of the control is the third row, which the host knows as index 3.
    EXPECT_EQ(cell(form->child(0)->window(), 2, 0), "row 3");
    close(form);
}

TEST_F(GridViews, ClickOnTheFirstRowWritesTheLowerBound) {
    // The index starts outside the rows, so the 1 found later must come from the click: control
    // row 0 plus the lower bound 1.
    shelf.index = 0;
    ItemHandle form_item = shelf_form();
    ItemHandle item = grid(form_item);
    shelf_link(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), 1, 'P', "click");
    CLOOMRUN_Form* form = show_shelf(form_item);
    win32::user::click(cell_target(form->child(0)->window(), 0, 0));
    win32::user::pump();
    EXPECT_EQ(shelf.index, 1);
    EXPECT_EQ(shelf.clicks, 1);
    close(form);
}

// Several selected rows go to an Eiffel host's array of indices through its from_c, and the
// form is brought up to date; without an array nothing is written and nothing updates.
TEST_F(GridViews, SeveralSelectedRowsGoIntoTheHostsArrayOfIndices) {
    const struct {
        const char* why;
        bool with_array;
        std::vector<int32_t> picks;
        int updates;
    } cases[] = {
        {"an array of indices", true, {3}, 1},
        {"no array", false, {7}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The old 7 tells the outcomes apart: {3} means the contents were replaced, {3, 7} or {7,
        // 3} would mean appended, and {7} means untouched.
        shelf.own_picks.items() = {7};
        shelf.picks = c.with_array ? &shelf.own_picks : nullptr;
        shelf.updates = 0;
        shelf.index = 0;
        ItemHandle form_item = shelf_form();
        ItemHandle item = grid(form_item, several_rows_grid_sign, "picks");
        shelf_link(event(item, VL_LIFE_EVENTS, VL_ON_UPDATE), 1, 'P', "update");
        CLOOMRUN_Form* form = show_shelf(form_item);
        win32::user::click(cell_target(form->child(0)->window(), 2, 0));
        win32::user::pump();
        EXPECT_EQ(shelf.own_picks.items(), c.picks);
        EXPECT_EQ(shelf.own_picks.lower(), 1);
        EXPECT_EQ(shelf.updates, c.updates);
        EXPECT_EQ(shelf.index, 0) << "no single index is written";
        close(form);
    }
    // The last case leaves the shelf without an array, so the usual one is put back.
    shelf.picks = &shelf.own_picks;
}

}  // namespace
