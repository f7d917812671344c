/*
 * Drives the list view widget through a shown form and checks what it displays, stores and
 * reports. A test describes a form on shelf_form with list_view, column and the binding helpers,
 * turns it into windows with show_shelf, plays scripted input, and then compares cell texts, the
 * host's fields and the message boxes. The description must be finished before show_shelf reads
 * it. Answers for boxes have to be queued before the step that opens them, and pump must run after
 * input so that its messages are handled before the checks.
 */
#include "list_fixture.h"

#include "loomrun/link_signs.h"
#include "loomrun/widgets/ListViewControl.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <commctrl.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

class ListViews : public ListViewTest {
protected:
    static CLOOMRUN_ListViewControl* list_of(CLOOMRUN_Form* form) {
        return dynamic_cast<CLOOMRUN_ListViewControl*>(form->child(0));
    }

    static void act(const std::string& target, bool right = false) {
        if (right) {
            win32::user::rclick(target);
        } else {
            win32::user::click(target);
        }
        win32::user::pump();
    }
};

// One column per type letter over the same row. ok, mark and price are the defaults of Line; the
// letter X has no rendering and gives a question mark, while the full Java string signature shows
// like S.
TEST_F(ListViews, CellsShowTheirValueByTheColumnsTypeLetter) {
    ItemHandle form_item = shelf_form();
    ItemHandle view = list_view(form_item);
    column(view, 'V', "name", "S");
    column(view, 'V', "qty", "I");
    column(view, 'V', "ok", "Z");
    column(view, 'V', "mark", "C");
    column(view, 'v', "price", "D");
    column(view, 'V', "name", "X");
    column(view, 'V', "name", "Ljava/lang/String;");
    CLOOMRUN_Form* form = show_shelf(form_item);
    const HWND window = form->child(0)->window();
    std::vector<std::string> row;
    for (int sub_item = 0; sub_item < 7; ++sub_item) row.push_back(cell(window, 1, sub_item));
    EXPECT_THAT(row, ElementsAre("ink", "10", "False", "a", "3.500", "?", "ink"));
    close(form);
}

// Only a format with one conversion of the value's kind reaches printf; any other gives the
// kind's default.
TEST_F(ListViews, FormatsOfTheValuesKindAreUsedAndOthersGiveTheDefault) {
    struct Case {
        char kind;
        const char* feature;
        const char* signature;
        const char* format;
        const char* shown;
    };
    // The row's values are 10, 3.5, ink and a. With %5d the 10 is padded to five places and %x
    // writes it as a; %s, %n, %d%d and %*d do not fit one integer, so the plain 10 comes back.
    const Case cases[] = {
        {'V', "qty", "I", "%5d", "   10"},   {'V', "qty", "I", "%x", "a"},       {'v', "price", "D", "%.1f", "3.5"},
        {'V', "name", "S", "[%s]", "[ink]"}, {'V', "mark", "C", "no. %c", "no. a"}, {'V', "qty", "I", "%s", "10"},
        {'V', "name", "S", "%d", "ink"},     {'V', "qty", "I", "%n", "10"},       {'V', "qty", "I", "%d%d", "10"},
        {'V', "qty", "I", "%*d", "10"},      {'v', "price", "D", "%d", "3.500"},   {'V', "mark", "C", "%s", "a"},
    };
    ItemHandle form_item = shelf_form();
    ItemHandle view = list_view(form_item);
    // Columns are added in case order, so a case's index is also its sub-item index in the check
    // below.
    for (const Case& c : cases) column_format(column(view, c.kind, c.feature, c.signature), c.format);
    CLOOMRUN_Form* form = show_shelf(form_item);
    for (int index = 0; index < static_cast<int>(std::size(cases)); ++index) {
        EXPECT_EQ(cell(form->child(0)->window(), 1, index), cases[index].shown) << cases[index].format;
    }
    close(form);
}

TEST_F(ListViews, CellTextGoesOutCutTo127Characters) {
    // cell reads with a buffer of 260, so the cut from 200 to 127 characters comes from the
    // widget.
    shelf.lines.items()[0]->name = std::string(200, 'x');
    ItemHandle form_item = shelf_form();
    column(list_view(form_item), 'V', "name", "S");
    CLOOMRUN_Form* form = show_shelf(form_item);
    EXPECT_EQ(cell(form->child(0)->window(), 0, 0), std::string(127, 'x'));
    close(form);
}

TEST_F(ListViews, EnumeratedIntegerShowsItsEntrysTextAndNothingForAnotherValue) {
    shelf.lines.items()[0]->grade = 3;
    shelf.lines.items()[1]->grade = 4;
    ItemHandle form_item = shelf_form();
    ItemHandle grade = column(list_view(form_item), 'V', "grade", "I");
    ItemHandle entries = ensure(ensure(grade, VL_PROPERTIES), VL_VALUE);
    // The rows hold 3, 4 and the default 1. The 3 finds C and the 1 finds A; 4 has no entry, and
    // its cell stays empty instead of showing the number.
    for (const auto& [value, text] : {std::pair{1, "A"}, std::pair{2, "B"}, std::pair{3, "C"}}) {
        ItemHandle entry = vlf_add_property(entries, Ordered, 1, nullptr);
        literal_integer(ensure(entry, VL_CHOICE_VALUE), VL_NEXT, value);
        literal(ensure(entry, VL_CHOICE_TEXT), VL_NEXT, String, text);
    }
    CLOOMRUN_Form* form = show_shelf(form_item);
    const HWND window = form->child(0)->window();
    EXPECT_EQ(cell(window, 0, 0), "C");
    EXPECT_EQ(cell(window, 1, 0), "");
    EXPECT_EQ(cell(window, 2, 0), "A");
    close(form);
}

TEST_F(ListViews, BooleanFormatWithOnlyItsChainGivesTheTextForTrue) {
    shelf.lines.items()[0]->ok = true;
    ItemHandle form_item = shelf_form();
    column_format(column(list_view(form_item), 'V', "ok", "B"), "done");
    CLOOMRUN_Form* form = show_shelf(form_item);
    EXPECT_EQ(cell(form->child(0)->window(), 0, 0), "done");
    EXPECT_EQ(cell(form->child(0)->window(), 1, 0), "False");
    close(form);
}

TEST_F(ListViews, ColumnTitleShowsItsFirst63Characters) {
    const std::string title(80, 'T');
    ItemHandle form_item = shelf_form();
    column(list_view(form_item), 'V', "name", "S", title.c_str());
    CLOOMRUN_Form* form = show_shelf(form_item);
    // Room for 100 characters, more than the title's 80, so that a result of 63 is the widget's
    // limit and not the reader's.
    std::u16string shown(100, u'\0');
    LVCOLUMNW fields{};
    fields.mask = LVCF_TEXT;
    fields.pszText = shown.data();
    fields.cchTextMax = static_cast<int>(shown.size());
    SendMessageW(form->child(0)->window(), LVM_GETCOLUMNW, 0, reinterpret_cast<LPARAM>(&fields));
    EXPECT_EQ(text::utf16_to_utf8(shown.c_str()), std::string(63, 'T'));
    close(form);
}

// The control takes the button-up of a click in its own loop, so the click event runs once;
// a double-click is the runtime's.
TEST_F(ListViews, ClickRunsItsEventOnceAndADoubleClickOpensAnEditor) {
    ItemHandle form_item = shelf_form();
    ItemHandle view = list_view(form_item);
    editable(column(view, 'V', "qty", "I"));
    // The index and the line are bound together, so one click has to store both: row 1 becomes
    // index 2, because the host counts from 1, and the line becomes the second item.
    selection(view, VL_LIST_VIEW, "index", "line");
    shelf_link(event(view, VL_MOUSE_EVENTS, VL_ON_CLICK), 1, 'P', "click");
    shelf_link(event(view, VL_MOUSE_EVENTS, VL_ON_DOUBLE_CLICK), 1, 'P', "double_click");
    CLOOMRUN_Form* form = show_shelf(form_item);
    const HWND window = form->child(0)->window();

    act(cell_target(window, 1, 0));
    EXPECT_EQ(shelf.clicks, 1);
    EXPECT_EQ(shelf.index, 2);
    EXPECT_EQ(shelf.line, shelf.lines.items()[1]);
    EXPECT_EQ(list_of(form)->editor(), nullptr);

    // The cell is found by its text 4 in column 0. The first press of the pair counts as a click,
    // which takes clicks from 1 to 2.
    win32::user::dblclick_cell("#100", "4", 0);
    win32::user::pump();
    EXPECT_EQ(shelf.double_clicks, 1);
    EXPECT_EQ(shelf.clicks, 2) << "the double-click's first click";
    EXPECT_NE(list_of(form)->editor(), nullptr);
    EXPECT_EQ(text_of(GetFocus()), "4");
    close(form);
}

// The control's own double-click notice runs the double-click event, stores no selection, and
// brings the form up to date with what the event changed.
TEST_F(ListViews, DoubleClickNoticeRunsItsEventAndUpdatesTheForm) {
    ItemHandle form_item = shelf_form();
    ItemHandle view = list_view(form_item);
    column(view, 'V', "name", "S");
    selection(view, VL_LIST_VIEW, "index", nullptr);
    shelf_link(event(view, VL_MOUSE_EVENTS, VL_ON_CLICK), 1, 'P', "click");
    shelf_link(event(view, VL_MOUSE_EVENTS, VL_ON_DOUBLE_CLICK), 1, 'P', "swap_line");
    CLOOMRUN_Form* form = show_shelf(form_item);
    const HWND window = form->child(0)->window();
    LVITEMW selected{};
    selected.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    selected.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(window, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&selected));
    // The notice is built by hand and sent to the parent, the way a control reports to its owner.
    // No mouse message goes with it, so clicks stays 0 and just swap_line runs.
    NMHDR notice{window, static_cast<UINT_PTR>(GetDlgCtrlID(window)), static_cast<UINT>(NM_DBLCLK)};
    SendMessageW(GetParent(window), WM_NOTIFY, notice.idFrom, reinterpret_cast<LPARAM>(&notice));
    EXPECT_EQ(cell(window, 1, 0), "new") << "the form shows what the event changed";
    EXPECT_EQ(shelf.clicks, 0);
    EXPECT_EQ(shelf.index, 0) << "the row selected without a click is not stored";
    close(form);
}

// Without an index the host's item is not read: an update selects the row last stored, none
// before the first, and writes its item, or Void.
TEST_F(ListViews, SelectedItemAloneFollowsTheRowLastStored) {
    // A line set beforehand shows that the host's value is overwritten and not used: no row has
    // been stored yet, so showing the form clears it to Void.
    shelf.line = shelf.lines.items()[2];
    ItemHandle form_item = shelf_form();
    ItemHandle view = list_view(form_item);
    column(view, 'V', "name", "S");
    selection(view, VL_LIST_VIEW, nullptr, "line");
    CLOOMRUN_Form* form = show_shelf(form_item);
    const HWND window = form->child(0)->window();
    EXPECT_EQ(selected_row(window), -1);
    EXPECT_EQ(shelf.line, nullptr);

    act(cell_target(window, 1, 0));
    EXPECT_EQ(shelf.line, shelf.lines.items()[1]);
    // The click stored row 1. Clearing the host's line and updating shows that the row comes from
    // the widget's memory, which selects it again and writes the item back.
    shelf.line = nullptr;
    form->UpdateFromHost(nullptr);
    EXPECT_EQ(selected_row(window), 1);
    EXPECT_EQ(shelf.line, shelf.lines.items()[1]);
    close(form);
}

TEST_F(ListViews, RightClickSelectsTheRowAndRunsTheClickEvent) {
    ItemHandle form_item = shelf_form();
    ItemHandle view = list_view(form_item);
    column(view, 'V', "name", "S");
    selection(view, VL_LIST_VIEW, "index", nullptr);
    shelf_link(event(view, VL_MOUSE_EVENTS, VL_ON_CLICK), 1, 'P', "click");
    CLOOMRUN_Form* form = show_shelf(form_item);
    act(cell_target(form->child(0)->window(), 2, 0), true);
    EXPECT_EQ(selected_row(form->child(0)->window()), 2);
    EXPECT_EQ(shelf.index, 3);
    EXPECT_EQ(shelf.clicks, 1);
    close(form);
}

// Only clicks write the selection: a row chosen by key stays the control's until then.
TEST_F(ListViews, KeyboardMovesAreNotStored) {
    ItemHandle form_item = shelf_form();
    ItemHandle view = list_view(form_item);
    column(view, 'V', "name", "S");
    selection(view, VL_LIST_VIEW, "index", nullptr);
    CLOOMRUN_Form* form = show_shelf(form_item);
    const HWND window = form->child(0)->window();
    // The click gives a known start with row 0 selected and index 1 stored; Down then moves the
    // control to row 1 while the index keeps its 1.
    act(cell_target(window, 0, 0));
    EXPECT_EQ(shelf.index, 1);
    win32::user::key("Down");
    win32::user::pump();
    EXPECT_EQ(selected_row(window), 1);
    EXPECT_EQ(shelf.index, 1);
    close(form);
}

// A failed cell read names the list in the words its box has always had.
TEST_F(ListViews, FailedCellReadIsReportedUnderTheListsContext) {
    // A single row keeps the number of failing reads to one, which the check for exactly one box
    // depends on.
    shelf.lines.items().resize(1);
    ItemHandle form_item = shelf_form();
    column(list_view(form_item), 'F', "broken", "I");
    CLOOMRUN_Form* form = show_shelf(form_item);
    // Queued before the snapshot, because drawing the list is what reads the cell and opens the
    // box.
    win32::user::answer_box("CANCEL");
    const TempFolder folder;
    ASSERT_TRUE(win32::user::snapshot(form->window(), folder.path("broken.png")));
    EXPECT_THAT(box_texts(), ElementsAre(HasSubstr("List Veiw Control Exception (integer out)")));
    close(form);
}

// A cell edits only where the column's condition holds, its chain ends in an attribute and its
// type letter has an editor: 'B', 'j' and 'C' columns have none.
TEST_F(ListViews, DoubleClickOpensAnEditorOnlyOnEditableWritableColumns) {
    struct Case {
        const char* name;
        char kind;
        const char* feature;
        const char* signature;
        bool condition;
        bool opens;
    };
    const Case cases[] = {
        {"attribute with condition", 'V', "qty", "I", true, true},
        {"no condition", 'V', "qty", "I", false, false},
        {"function", 'F', "total", "I", true, false},
        {"boolean of letter B", 'V', "ok", "B", true, false},
        {"string of letter j", 'V', "name", "j", true, false},
        {"character", 'V', "mark", "C", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemHandle form_item = shelf_form();
        ItemHandle view = list_view(form_item);
        // The name column comes first so that the row can be found by its text ink; the column
        // under test is then column 1.
        column(view, 'V', "name", "S");
        ItemHandle tried = column(view, c.kind, c.feature, c.signature);
        if (c.condition) editable(tried);
        CLOOMRUN_Form* form = show_shelf(form_item);
        win32::user::dblclick_cell("#100", "ink", 1);
        win32::user::pump();
        EXPECT_EQ(list_of(form)->editor() != nullptr, c.opens);
        close(form);
    }
}

// A row object the host replaced shows at once with mode 1, at the next update with mode 2, and
// with any other mode the whole list is read again.
TEST_F(ListViews, RefreshModeDecidesWhatAnEditBringsBack) {
    struct Case {
        int32_t mode;
        const char* shown;
    };
    for (const Case& c : {Case{1, "new"}, Case{2, "ink"}, Case{3, "new"}}) {
        SCOPED_TRACE(c.mode);
        // swap_line replaces an item of the host, so a shelf shared between the modes would start
        // the next one with new already in place.
        Shelf fresh;
        ItemHandle form_item = shelf_form();
        ItemHandle view = list_view(form_item);
        refresh_mode(view, c.mode);
        column(view, 'V', "name", "S");
        ItemHandle qty = column(view, 'V', "qty", "I");
        editable(qty);
        // The event belongs to the column and runs once the edit has been stored. It puts spare
        // into the second row, so the edited object is no longer in the list.
        shelf_link(ensure(ensure(qty, VL_PROPERTIES), VL_EVENTS), 1, 'P', "swap_line");
        CLOOMRUN_Form* form = show(form_item, corerun::handle_of(fresh), "SHELF");
        win32::user::dblclick_cell("#100", "ink", 1);
        win32::user::type("7");
        win32::user::key("Tab");
        win32::user::pump();
        // Neither the first row nor the swapped-in object may receive the 7; it belongs to the
        // object that was in the row during the edit.
        EXPECT_EQ(fresh.lines.items()[0]->qty, 2);
        EXPECT_EQ(fresh.spare.qty, 0);
        EXPECT_EQ(cell(form->child(0)->window(), 1, 0), c.shown);
        // A full update brings the new object into view whatever the mode, so mode 2 just delays
        // it.
        form->UpdateFromHost(nullptr);
        EXPECT_EQ(cell(form->child(0)->window(), 1, 0), "new");
        close(form);
    }
}

TEST_F(ListViews, ColumnWithoutSignatureOrWidthShowsTheBoxAndNoListView) {
    for (const PropertySign missing : {VL_COLUMN_SIGNATURE, VL_WIDTH}) {
        SCOPED_TRACE(missing);
        ItemHandle form_item = shelf_form();
        ItemHandle name = column(list_view(form_item), 'V', "name", "S");
        vlf_delete_property(vlf_get_prop(name, missing));
        const std::size_t seen = win32::user::boxes().size();
        win32::user::answer_box("NO");
        win32::user::answer_box("OK");
        CLOOMRUN_Form* form = show_shelf(form_item);
        EXPECT_EQ(form->child(0)->window(), nullptr);
        EXPECT_THAT(shown_boxes(), testing::Contains(testing::HasSubstr("Listview")));
        EXPECT_GT(win32::user::boxes().size(), seen);
        close(form);
    }
}

TEST_F(ListViews, AlignmentOutsideLeftCentreAndRightIsReportedWhenDrawn) {
    shelf.lines.items().resize(1);
    ItemHandle form_item = shelf_form();
    // 3 is none of the accepted alignments. Showing the form does not open the box; drawing does,
    // which is why its answer can be queued after show_shelf.
    set_int(column(list_view(form_item), 'V', "name", "S"), VL_COLUMN_ALIGNMENT, 3);
    CLOOMRUN_Form* form = show_shelf(form_item);
    win32::user::answer_box("NO");
    const TempFolder folder;
    ASSERT_TRUE(win32::user::snapshot(form->window(), folder.path("aligned.png")));
    EXPECT_THAT(box_texts(), ElementsAre(StartsWith("Bad alignmet tag")));
    close(form);
}

// A chain link without its kind letter is a fault of the form that ends the double-click.
TEST_F(ListViews, ColumnLinkWithoutKindLetterEndsTheEditWithTagMissed) {
    ItemHandle form_item = shelf_form();
    // Kind 0 leaves the link without its letter, while the edit condition is present, so that the
    // double-click gets as far as following the chain.
    editable(column(list_view(form_item), 0, "qty", "I"));
    CLOOMRUN_Form* form = show_shelf(form_item);
    // The cells cannot be read either: the control draws none while the box waits.
    SendMessageW(form->child(0)->window(), WM_SETREDRAW, FALSE, 0);
    RECT rect{};
    // LVM_GETITEMRECT takes the wanted part of the item from left on input and overwrites the
    // rectangle with the result.
    rect.left = LVIR_BOUNDS;
    SendMessageW(form->child(0)->window(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
    win32::user::answer_box("OK");
    // The handler is called directly, five pixels inside the first row's corner. run_widget_step
    // gives false when a fault ended the step, and no editor may be left behind.
    EXPECT_FALSE(run_widget_step([&] { list_of(form)->OnDoubleClick(rect.left + 5, rect.top + 5); }));
    EXPECT_THAT(box_texts(), ElementsAre("Tag missed"));
    EXPECT_EQ(list_of(form)->editor(), nullptr);
    close(form);
}

}  // namespace
