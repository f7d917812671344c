/*
 * Tests list and combo boxes that show a host array and exchange their selection with host
 * attributes. Each test sets the shelf object's fields, writes a form item with one or two bound
 * widgets, shows the form and compares the control's state with the shelf. Picking an item sends
 * the selection to the host, while UpdateFromHost brings it back the other way. Host indices count
 * from the array's lower bound and control positions from 0, so the two numbers in a test usually
 * differ.
 */
#include "list_fixture.h"

#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

constexpr PropertySign list_box_sign = 13;
constexpr PropertySign combo_box_sign = 14;
constexpr PropertySign int_list_box_sign = 18;
constexpr PropertySign int_combo_box_sign = 19;
constexpr int32_t list_style = WS_TABSTOP | WS_BORDER | LBS_NOTIFY;
constexpr int32_t combo_style = WS_TABSTOP | CBS_DROPDOWNLIST;

class ArrayWidgets : public ListTest {
protected:
    // A list or combo box of the feature, at the top left; the form's first child is #100.
    ItemHandle array_widget(ItemHandle form_item, PropertySign sign, const char* feature, int32_t style) {
        // The row counter keeps widgets of one form apart: the first lies at y 10, the second at y
        // 120. A combo box gets the greater height, 100 instead of 70.
        const bool combo = sign == combo_box_sign || sign == int_combo_box_sign;
        ItemHandle item = control(form_item, sign, {10, 10 + 110 * row_++, 150, combo ? 100 : 70}, style);
        shelf_value(item, 'V', feature);
        return item;
    }

    static std::vector<std::string> texts(HWND window, bool combo) {
        std::vector<std::string> shown;
        const auto count = static_cast<int>(SendMessageW(window, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
        for (int index = 0; index < count; ++index) {
            // The message writes into a buffer of 256 code units and returns the length without
            // the terminator, to which the string is then cut. An item of the tested arrays has to
            // fit in it.
            std::u16string text(256, u'\0');
            text.resize(static_cast<std::size_t>(SendMessageW(window, combo ? CB_GETLBTEXT : LB_GETTEXT,
                                                              static_cast<WPARAM>(index),
                                                              reinterpret_cast<LPARAM>(text.data()))));
            shown.push_back(text::utf16_to_utf8(text));
        }
        return shown;
    }

    static LRESULT current(HWND window, bool combo = false) {
        return SendMessageW(window, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
    }

    static void pick(const char* control_id, const char* item) {
        // The pick takes effect when the messages are pumped, so a test that must answer a box in
        // between calls the two steps itself.
        win32::user::pick(control_id, item);
        win32::user::pump();
    }

    // Tests that build several forms in a loop set this back to 0, as the fixture lives through
    // all passes.
    int row_ = 0;
};

TEST_F(ArrayWidgets, HostIndicesCountFromTheArraysLowerBound) {
    // With a lower bound of 5, host index 7 is position 7 - 5 = 2 in the control. Going back,
    // "red" at position 0 is stored as 5.
    shelf.words.set_lower(5);
    shelf.index = 7;
    ItemHandle form_item = shelf_form();
    selection(array_widget(form_item, list_box_sign, "words", list_style), VL_LIST_BOX, "index", nullptr);
    CLOOMRUN_Form* form = show_shelf(form_item);
    EXPECT_EQ(current(form->child(0)->window()), 2);
    EXPECT_EQ(shelf.index_stores, 0) << "the update writes back only a change";

    pick("#100", "red");
    EXPECT_EQ(shelf.index, 5);
    close(form);
}

// Outside the array, and whatever an earlier selection was, the host's index selects nothing and
// nothing is written back.
TEST_F(ArrayWidgets, IndexOutsideTheArraySelectsNothing) {
    // The array has three words counted from 1, so 0 and 4 lie just outside its ends and -1 lies
    // below them.
    for (const int32_t index : {0, 4, -1}) {
        SCOPED_TRACE(index);
        row_ = 0;
        // Each pass starts from a valid index, so that LB_ERR after the update shows a selection
        // being taken away and not one that was never there.
        shelf.index = 2;
        shelf.index_stores = 0;
        ItemHandle form_item = shelf_form();
        selection(array_widget(form_item, list_box_sign, "words", list_style), VL_LIST_BOX, "index", nullptr);
        CLOOMRUN_Form* form = show_shelf(form_item);
        EXPECT_EQ(current(form->child(0)->window()), 1);
        shelf.index = index;
        form->UpdateFromHost(nullptr);
        EXPECT_EQ(current(form->child(0)->window()), LB_ERR);
        EXPECT_EQ(shelf.index, index);
        EXPECT_EQ(shelf.index_stores, 0);
        close(form);
    }
}

// A sorting list box shows items out of the array's order, and its indices still count in
// its own: picking "blue", first shown, writes the index of "red", first in the array.
TEST_F(ArrayWidgets, SortedListBoxCountsIndicesInItsOwnOrder) {
    shelf.index = 2;
    ItemHandle form_item = shelf_form();
    // Index 2 is "green" in both orders and could not tell them apart. "blue" can: it is third in
    // the array but first in the sorted list, so picking it must store 1 and not 3.
    selection(array_widget(form_item, list_box_sign, "words", list_style | LBS_SORT), VL_LIST_BOX, "index", nullptr);
    CLOOMRUN_Form* form = show_shelf(form_item);
    EXPECT_THAT(texts(form->child(0)->window(), false), ElementsAre("blue", "green", "red"));
    EXPECT_EQ(current(form->child(0)->window()), 1);
    pick("#100", "blue");
    EXPECT_EQ(shelf.index, 1);
    close(form);
}

TEST_F(ArrayWidgets, LiteralIndexIsNeitherReadNorWritten) {
    ItemHandle form_item = shelf_form();
    ItemHandle item = array_widget(form_item, list_box_sign, "words", list_style);
    // Were the literal 2 read as an index, position 1 would be selected when the form appears. The
    // control starts without a selection instead.
    literal_integer(ensure(group(item, VL_LIST_BOX), VL_SELECTION_INDEX), VL_NEXT, 2);
    CLOOMRUN_Form* form = show_shelf(form_item);
    EXPECT_EQ(current(form->child(0)->window()), LB_ERR);
    pick("#100", "blue");
    // The pick still moves the control's own selection; just the way back to the host is closed.
    EXPECT_EQ(current(form->child(0)->window()), 2);
    EXPECT_EQ(shelf.index_stores, 0);
    close(form);
}

TEST_F(ArrayWidgets, NullItemsShowVoidInAListBoxAndAnEmptyLineInAComboBox) {
    ItemHandle form_item = shelf_form();
    // The two widgets become child 0 and child 1 in the order they are added, and the same array
    // feeds both.
    array_widget(form_item, list_box_sign, "voids", list_style);
    array_widget(form_item, combo_box_sign, "voids", combo_style);
    CLOOMRUN_Form* form = show_shelf(form_item);
    EXPECT_THAT(texts(form->child(0)->window(), false), ElementsAre("Void"));
    EXPECT_THAT(texts(form->child(1)->window(), true), ElementsAre(""));
    close(form);
}

TEST_F(ArrayWidgets, IntegerVariantsShowDecimalTextsAndStoreTheirIndex) {
    for (const PropertySign sign : {int_list_box_sign, int_combo_box_sign}) {
        SCOPED_TRACE(sign);
        row_ = 0;
        // Index 2 is position 1, the text "20". The later pick of "30" at position 2 must store
        // the index 3, not the number shown.
        shelf.index = 2;
        ItemHandle form_item = shelf_form();
        const bool combo = sign == int_combo_box_sign;
        selection(array_widget(form_item, sign, "numbers", combo ? combo_style : list_style),
                  combo ? VL_COMBO_BOX : VL_LIST_BOX, "index", nullptr);
        CLOOMRUN_Form* form = show_shelf(form_item);
        EXPECT_THAT(texts(form->child(0)->window(), combo), ElementsAre("10", "20", "30"));
        EXPECT_EQ(current(form->child(0)->window(), combo), 1);
        pick("#100", "30");
        EXPECT_EQ(shelf.index, 3);
        close(form);
    }
}

// The update restores one index, so the control keeps one selection whatever its style.
TEST_F(ArrayWidgets, IntegerListBoxWithSeveralSelectedStyleStillRestoresOneIndex) {
    shelf.index = 2;
    ItemHandle form_item = shelf_form();
    selection(array_widget(form_item, int_list_box_sign, "numbers", list_style | LBS_MULTIPLESEL), VL_LIST_BOX,
              "index", nullptr);
    CLOOMRUN_Form* form = show_shelf(form_item);
    EXPECT_EQ(current(form->child(0)->window()), 1);
    // The form item asks for LBS_MULTIPLESEL, yet the window must be made without it, because
    // LB_GETCURSEL and the single index depend on a list with one selection.
    EXPECT_EQ(GetWindowLongW(form->child(0)->window(), GWL_STYLE) & LBS_MULTIPLESEL, 0);
    pick("#100", "10");
    EXPECT_EQ(shelf.index, 1);
    close(form);
}

// Indices outside the list are skipped rather than handed on, where -1 would select every item.
TEST_F(ArrayWidgets, SeveralSelectedItemsGoThroughTheHostsArray) {
    // Of these four, 2 alone lies within 1 to 3. It selects position 1, and the update then writes
    // the array back as just that index.
    shelf.own_picks.items() = {0, 2, 7, -1};
    ItemHandle form_item = shelf_form();
    selection(array_widget(form_item, list_box_sign, "words", list_style | LBS_MULTIPLESEL), VL_LIST_BOX, "picks",
              nullptr);
    CLOOMRUN_Form* form = show_shelf(form_item);
    const HWND list = form->child(0)->window();
    EXPECT_EQ(SendMessageW(list, LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageW(list, LB_GETSEL, 1, 0), 1);
    EXPECT_THAT(shelf.own_picks.items(), ElementsAre(2)) << "the update writes back what shows";

    // In a list of this style a pick toggles one item and leaves the others: "blue" adds 3 to the
    // 2 already there, and "green" then takes the 2 away.
    pick("#100", "blue");
    EXPECT_THAT(shelf.own_picks.items(), ElementsAre(2, 3));
    EXPECT_EQ(shelf.own_picks.lower(), 1);
    pick("#100", "green");
    EXPECT_THAT(shelf.own_picks.items(), ElementsAre(3));
    close(form);
}

TEST_F(ArrayWidgets, VoidSelectionArrayTakesNothing) {
    // Without an array to fill, the pick still selects in the control, and no error box may
    // appear.
    shelf.picks = nullptr;
    ItemHandle form_item = shelf_form();
    selection(array_widget(form_item, list_box_sign, "words", list_style | LBS_EXTENDEDSEL), VL_LIST_BOX, "picks",
              nullptr);
    CLOOMRUN_Form* form = show_shelf(form_item);
    pick("#100", "green");
    EXPECT_EQ(SendMessageW(form->child(0)->window(), LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_THAT(box_texts(), IsEmpty());
    close(form);
}

TEST_F(ArrayWidgets, BoundSelectionModeSetsTheListBoxStyle) {
    struct Case {
        int32_t mode;
        LONG style;
    };
    // The written style already holds LBS_EXTENDEDSEL, so mode 1 has to replace it, mode 2 keeps
    // it, and mode 3 has to remove it. The mask compares these two bits and ignores the rest of
    // the window's style.
    for (const Case& c : {Case{1, LBS_MULTIPLESEL}, Case{2, LBS_EXTENDEDSEL}, Case{3, 0}}) {
        SCOPED_TRACE(c.mode);
        row_ = 0;
        shelf.mode = c.mode;
        ItemHandle form_item = shelf_form();
        ItemHandle item = array_widget(form_item, list_box_sign, "words", list_style | LBS_EXTENDEDSEL);
        // The mode is bound through the item's dynamic part, so it comes from shelf.mode when the
        // form is shown.
        ItemHandle mode = ensure(dynamic_item(item), VL_DYNAMIC_LIST_MODE);
        vlf_add_property(mode, Ordered, VL_DYNAMIC, nullptr);
        shelf_link(mode, VL_NEXT, 'V', "mode");
        CLOOMRUN_Form* form = show_shelf(form_item);
        EXPECT_EQ(GetWindowLongW(form->child(0)->window(), GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL), c.style);
        close(form);
    }
}

TEST_F(ArrayWidgets, ComboBoxStoresItsIndexAndSelectedItemOnAChangeOfSelection) {
    // The index flows from the host on an update and selects position 2, while the selected item
    // flows the other way and is written at once. Only a pick stores both.
    shelf.index = 3;
    ItemHandle form_item = shelf_form();
    ItemHandle item = array_widget(form_item, combo_box_sign, "words", combo_style);
    selection(item, VL_COMBO_BOX, "index", "word");
    CLOOMRUN_Form* form = show_shelf(form_item);
    EXPECT_EQ(current(form->child(0)->window(), true), 2);
    EXPECT_EQ(shelf.word, "blue") << "the update writes the selected item";
    EXPECT_EQ(shelf.index_stores, 0) << "but never the index";

    pick("#100", "green");
    EXPECT_EQ(shelf.index, 2);
    EXPECT_EQ(shelf.word, "green");
    close(form);
}

// A form that shows a Void array under a selection is at fault; the reading ends after the box.
TEST_F(ArrayWidgets, VoidArrayUnderASelectedItemIsReported) {
    for (const PropertySign sign : {list_box_sign, combo_box_sign}) {
        SCOPED_TRACE(sign);
        row_ = 0;
        // The first pass leaves the pointer null, so the second one needs the array back before
        // its form is shown.
        shelf.shown_words = &shelf.words;
        const bool combo = sign == combo_box_sign;
        ItemHandle form_item = shelf_form();
        selection(array_widget(form_item, sign, "shown_words", combo ? combo_style : list_style),
                  combo ? VL_COMBO_BOX : VL_LIST_BOX, nullptr, "word");
        CLOOMRUN_Form* form = show_shelf(form_item);
        // This pick happens while the array still exists and gives the widget a normal selection
        // before the fault is set up.
        pick("#100", "green");
        shelf.shown_words = nullptr;
        // Boxes from earlier passes stay in the list; counting them first lets the check below
        // look at the new ones alone.
        const std::size_t seen = win32::user::boxes().size();
        win32::user::pick("#100", "blue");
        // The answer is given before the messages are pumped, so it is ready when handling the
        // pick opens the box. Exactly one new box may follow.
        win32::user::answer_box("NO");
        win32::user::pump();
        EXPECT_THAT(box_texts(seen), ElementsAre(StartsWith("Array object is Void")));
        close(form);
    }
}

}  // namespace
