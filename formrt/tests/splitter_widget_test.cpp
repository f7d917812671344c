/*
 * Shows forms holding a grid splitter and checks where it places its children, what it makes of
 * incomplete or unknown items, and how refreshes and invalid notices travel. The fixture writes
 * the form and its bands as store items; a test then adds or edits cells, calls show to build the
 * windows from them, and finishes with close. Answers to message boxes are queued before the call
 * that raises the box, since the scripted user fails a test both for a box without an answer and
 * for an answer left over.
 */
#include "form_fixture.h"
#include "splitter_items.h"
#include "test_widgets.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/gtk_window.h"
#include "loomrun/widgets/widget_signs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

constexpr PropertySign splitter_sign = 25;
// No widget goes by this sign, so a cell carrying it yields a box instead of a child.
constexpr int32_t unknown_sign = 99;

MATCHER_P4(IsRect, left, top, right, bottom, "") {
    return arg.left == left && arg.top == top && arg.right == right && arg.bottom == bottom;
}

// A form of ORDER with a splitter at (10,10), 400 by 200, of two columns {50,150} and {50,100}
// and one row; its cells' test edits show the order's note.
class SplitterWidget : public FormTest {
protected:
    // The requested widths 150 and 100 do not fill the 400 of the splitter, nor does the row
    // height 20 fill its 200, so the stretching of the last band shows in the tests.
    SplitterWidget() {
        form_item = add_form(1, FormKind::popup);
        set_geometry(form_item, {10, 10, 420, 220});
        splitter_item = add_widget_item(form_item, splitter_sign, {10, 10, 400, 200}, 0);
        SplitterItems::band(splitter_item, VL_SPLITTER_COLUMNS, 50, 150);
        SplitterItems::band(splitter_item, VL_SPLITTER_COLUMNS, 50, 100);
        SplitterItems::band(splitter_item, VL_SPLITTER_ROWS, 3, 20);
    }

    // The default geometry is overruled by the bands when the cell is free and inside the grid.
    // Tests pass a geometry of their own where the child is expected to stay as written.
    ItemHandle cell(int32_t column, int32_t sign = test_edit_sign, Geometry geometry = {0, 0, 30, 20}) const {
        ItemHandle item = SplitterItems::cell(splitter_item, column, 0, sign, geometry, WS_TABSTOP);
        link(ensure(item, VL_VALUE), VL_NEXT, 'V', "note");
        return item;
    }

    // The cast is unchecked; it holds because the constructor writes the splitter as the form's
    // first widget.
    CLOOMRUN_AbstractContainer* splitter(CLOOMRUN_Form* form) const {
        return static_cast<CLOOMRUN_AbstractContainer*>(form->child(0));
    }

    // The child's place in the splitter's client area.
    static RECT where(CLOOMRUN_AbstractWidget* child) {
        RECT rect;
        GetWindowRect(child->window(), &rect);
        POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
        // GetWindowRect answers in screen coordinates and ScreenToClient converts a single point,
        // so the two corners are converted one after the other.
        ScreenToClient(GetParent(child->window()), &corners[0]);
        ScreenToClient(GetParent(child->window()), &corners[1]);
        return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }

    ItemHandle form_item;
    ItemHandle splitter_item;
};

TEST_F(SplitterWidget, TwoColumnsShowTheirChildrenSideBySide) {
    cell(0);
    cell(1);
    CLOOMRUN_Form* form = show(form_item);
    CLOOMRUN_AbstractContainer* grid = splitter(form);
    ASSERT_EQ(grid->child_count(), 2);
    // With a margin of 2, the first column runs from 2 to 2 + 150 = 152. After a gap of 5 the
    // second starts at 157 and ends at 398, 241 wide instead of the 100 requested; the row grows
    // from 20 to 196 in the same way.
    EXPECT_THAT(where(grid->child(0)), IsRect(2, 2, 152, 198)) << "the first column as requested";
    EXPECT_THAT(where(grid->child(1)), IsRect(157, 2, 398, 198)) << "the last takes the rest";
    EXPECT_EQ(grid->child(0)->GetForm(), form);
    EXPECT_EQ(grid->child(0)->GetContainer(), grid);
    close(form);
}

TEST_F(SplitterWidget, CellsMakeChildrenInOrderLeavingOutUnknownSignsAndBadCellsUnplaced) {
    cell(0);
    cell(1, unknown_sign);
    cell(1);
    // Column 0 already belongs to the first cell, so this child keeps its own geometry: left 20
    // plus width 40 gives right 60, and top 60 plus height 20 gives bottom 80.
    cell(0, test_edit_sign, {20, 60, 40, 20});
    cell(5, test_edit_sign, {60, 60, 40, 20});
    win32::user::answer_box("NO");
    CLOOMRUN_Form* form = show(form_item);
    CLOOMRUN_AbstractContainer* grid = splitter(form);
    ASSERT_EQ(grid->child_count(), 4);
    std::vector<int> ids;
    for (int index = 0; index < grid->child_count(); ++index) ids.push_back(GetDlgCtrlID(grid->child(index)->window()));
    // The ids run on from 100 without a gap, so the cell that was left out used none up.
    EXPECT_THAT(ids, ElementsAre(100, 101, 102, 103));
    EXPECT_THAT(where(grid->child(1)), IsRect(157, 2, 398, 198));
    EXPECT_THAT(where(grid->child(2)), IsRect(20, 60, 60, 80)) << "its cell is occupied";
    EXPECT_THAT(where(grid->child(3)), IsRect(60, 60, 100, 80)) << "its cell lies outside the bands";
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_THAT(win32::user::boxes()[0].text, StartsWith("OpenForm: Unknown child control 99"));
    close(form);
}

// A band without a size takes that of the grid's own first band; a cell without its column lies
// outside the bands; a cell without its widget is named in a box and left out.
TEST_F(SplitterWidget, IncompleteBandsAndCellsTakeTheGridsDefaultsOrAreNamed) {
    ItemHandle columns = vlf_get_prop(splitter_item, VL_SPLITTER_COLUMNS);
    // Positions count from 1: the first column loses its minimum here and the second its size on
    // the next line. The grid is then expected to report 3 and 20 in their place, while the
    // written 150 and 50 remain.
    vlf_delete_property(vlf_get_prop(vlf_item_by_position(columns, 1), VL_BAND_MINIMUM));
    vlf_delete_property(vlf_get_prop(vlf_item_by_position(columns, 2), VL_BAND_SIZE));
    cell(0);
    // An entry without children, second in the list, which is why the box speaks of cell 2.
    vlf_add_property(ensure(splitter_item, VL_SPLITTER_CELLS), Ordered, 1, nullptr);
    // Another item stands where the column was, so the widget stays the third child.
    ItemHandle unplaced = vlf_get_parent_prop(cell(1, test_edit_sign, {20, 60, 40, 20}));
    vlf_delete_property(vlf_get_prop(unplaced, VL_CELL_COLUMN));
    vlf_insert_at_position(unplaced, vlf_create_property(String, VL_TITLE, "note"), 1);
    win32::user::answer_box("NO");

    CLOOMRUN_Form* form = show(form_item);

    CLOOMRUN_AbstractContainer* grid = splitter(form);
    const struct {
        WPARAM index;
        int32_t minimum;
        int32_t size;
    } bands[] = {{0, 3, 150}, {1, 50, 20}};
    for (const auto& band : bands) {
        SCOPED_TRACE(band.index);
        GTKBand got{};
        // The question goes to the grid window, so the answer is the band it really works with and
        // not what the items say.
        ASSERT_NE(SendMessageW(grid->window(), GTKM_GETCOLUMN, band.index, reinterpret_cast<LPARAM>(&got)), 0);
        EXPECT_EQ(got.minimum, band.minimum);
        EXPECT_EQ(got.size, band.size);
    }
    ASSERT_EQ(grid->child_count(), 2);
    EXPECT_THAT(where(grid->child(1)), IsRect(20, 60, 60, 80)) << "outside the bands";
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_THAT(win32::user::boxes()[0].text,
                StartsWith("Form base item missing \"ORDER, Form 1, Splitter 1: the widget of cell 2\""));
    close(form);
}

TEST_F(SplitterWidget, RefreshForNoObjectRefreshesEveryChildAndPaintsAtOnce) {
    cell(0);
    cell(1);
    CLOOMRUN_Form* form = show(form_item);
    // Drains what opening the form left in the queue, so that the paint message looked for below
    // stems from InvalidateRect.
    win32::user::pump();
    CLOOMRUN_AbstractContainer* grid = splitter(form);
    struct Case {
        const char* name;
        jobject object;
        bool refreshed;
    };
    // The order of the cases matters: the first leaves "no object" in the edits, and the second
    // expects to find that text still there although the note has changed since.
    for (const Case& c : {Case{"no object", nullptr, true}, Case{"another object", second_object, false}}) {
        SCOPED_TRACE(c.name);
        order.note = c.name;
        // Leaves the grid with a paint due. A refresh that paints at once uses it up, so the peek
        // finds nothing; a skipped refresh leaves it pending until the pump at the end of the
        // round.
        InvalidateRect(grid->window(), nullptr, TRUE);
        EXPECT_EQ(grid->UpdateForObject(c.object, false), c.refreshed);
        MSG paint;
        EXPECT_EQ(PeekMessageW(&paint, grid->window(), WM_PAINT, WM_PAINT, PM_NOREMOVE) != FALSE, !c.refreshed);
        std::u16string text(64, u'\0');
        // GetWindowTextW returns the length without the terminator, so the resize cuts the buffer
        // down to the text itself.
        text.resize(static_cast<std::size_t>(GetWindowTextW(grid->child(1)->window(), text.data(), 64)));
        EXPECT_EQ(utf8(text.c_str()), c.refreshed ? c.name : "no object");
        win32::user::pump();
    }
    close(form);
}

TEST_F(SplitterWidget, InvalidNoticesGoThroughTheFormForTheSplitterAndThroughItForItsChildren) {
    cell(0);
    validation(splitter_item, false, true, "Splitter invalid");
    validation(cell(1), false, true, "Child invalid");
    CLOOMRUN_Form* form = show(form_item);
    CLOOMRUN_AbstractContainer* grid = splitter(form);

    // No answer is queued yet, because a failed Validate only notes the invalid widget in its
    // container; the box follows when messages are pumped.
    EXPECT_FALSE(grid->Validate());
    EXPECT_EQ(form->invalid_widget(), grid);
    // The assertion's box runs the first notice before it takes its own answer.
    for (const char* answer : {"OK", "NO", "OK"}) win32::user::answer_box(answer);
    // The first notice is still waiting, so this second failure raises the assertion. The first OK
    // closes the waiting notice, which runs inside the assertion's box, NO closes the assertion,
    // and the last OK the second notice during the pump.
    EXPECT_FALSE(grid->Validate());
    win32::user::pump();
    // Boxes are listed in the order they opened, so the assertion stands first although it is
    // answered second.
    EXPECT_THAT(box_texts(), ElementsAre(StartsWith("Invalid widget already assigned"), "Splitter invalid",
                                         "Splitter invalid"));
    EXPECT_EQ(form->invalid_widget(), nullptr);

    EXPECT_FALSE(grid->child(1)->Validate());
    EXPECT_EQ(grid->invalid_widget(), grid->child(1)) << "the child's container is the splitter";
    EXPECT_EQ(form->invalid_widget(), nullptr);
    win32::user::answer_box("OK");
    win32::user::pump();
    // Skips the three boxes of the splitter's own notices above.
    EXPECT_THAT(box_texts(3), ElementsAre("Child invalid"));
    EXPECT_EQ(grid->invalid_widget(), nullptr);
    close(form);
}

}  // namespace
