/*
 * Shows combo boxes, trackbars, up-down controls and progress bars on a form and checks how values
 * and ranges pass between them and the host object, gadget. A test first builds the item tree and
 * sets the gadget fields it needs, then shows the form, because the controls are checked right
 * after with what they read while being shown. Input comes from the scripted user or from window
 * messages sent directly, and results are read back from the gadget, the control's window or the
 * boxes shown. The gadget outlives the forms of a loop, so counters and fields that matter are set
 * again for each case.
 */
#include "control_fixture.h"

#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// The sign passed to control() decides which widget an item becomes when the form is shown.
constexpr PropertySign trackbar_sign = 6;
constexpr PropertySign up_down_sign = 7;
constexpr PropertySign string_edit_sign = 8;
constexpr PropertySign progress_sign = 21;
constexpr PropertySign enum_combo_sign = 27;

// Adds builders for the two item shapes used here, a control with a range and a combo box with
// choices. Both only describe the control in the form's tree; its window can be asked for only
// after show_gadget has run.
class RangeWidgets : public ControlTest {
protected:
    // A control of the sign on number whose range comes from the host's low and high, or from
    // literals.
    ItemHandle ranged(ItemHandle form_item, PropertySign sign, PropertySign group_sign, bool bound_range,
                      int32_t minimum = 0, int32_t maximum = 100, int32_t style = WS_TABSTOP) {
        ItemHandle item = control(form_item, sign, {10, 10, 200, 30}, style);
        bind(item, 'V', "number");
        // The bounds lie under VL_RANGE inside the widget's own group, so group_sign has to fit
        // sign, as VL_TRACKBAR does for trackbar_sign. With the wrong group the widget would not
        // find its range.
        ItemHandle range = ensure(group(item, group_sign), VL_RANGE);
        // A bound range takes its limits from gadget.low and gadget.high, and the minimum and
        // maximum parameters are then ignored.
        if (bound_range) {
            gadget_link(ensure(range, VL_MINIMUM), VL_NEXT, 'V', "low");
            gadget_link(ensure(range, VL_MAXIMUM), VL_NEXT, 'V', "high");
        } else {
            literal_integer(ensure(range, VL_MINIMUM), VL_NEXT, minimum);
            literal_integer(ensure(range, VL_MAXIMUM), VL_NEXT, maximum);
        }
        return item;
    }

    // Choices of the combo box: a text and a value each, or a text alone for a value of none.
    static ItemHandle combo(ItemHandle form_item, const std::vector<std::pair<const char*, int32_t>>& choices) {
        ItemHandle item =
            control(form_item, enum_combo_sign, {10, 10, 120, 100}, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL);
        bind(item, 'V', "choice");
        ItemHandle list = group(item, VL_VALUE);
        for (const auto& [text, value] : choices) {
            // Every choice is added with the same sign 1, so choices are told apart by their order
            // in the list, which is also the index the combo box reports.
            ItemHandle choice = vlf_add_property(list, Ordered, 1, nullptr);
            literal(ensure(choice, VL_CHOICE_TEXT), VL_NEXT, String, text);
            if (value != no_value) literal_integer(ensure(choice, VL_CHOICE_VALUE), VL_NEXT, value);
        }
        return item;
    }

    // Marks a choice that gets a text but no value item at all. A choice whose real value is -999
    // can therefore not be built with combo().
    static constexpr int32_t no_value = -999;
};

// The selected index is that of the first choice whose value equals gadget.choice. With 10, 20 and
// 30, a host value of 20 selects index 1 and 25 selects nothing, which the window reports as
// CB_ERR; with two choices of 20, index 0 wins.
TEST_F(RangeWidgets, EnumComboSelectsTheFirstChoiceOfTheHostValue) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int32_t>> choices;
        int32_t host;
        LRESULT selected;
    };
    const Case cases[] = {
        {"second", {{"low", 10}, {"mid", 20}, {"high", 30}}, 20, 1},
        {"none", {{"low", 10}, {"mid", 20}, {"high", 30}}, 25, CB_ERR},
        {"first of two equal", {{"a", 20}, {"b", 20}}, 20, 0},
        {"no choices", {}, 20, CB_ERR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemHandle form_item = gadget_form();
        combo(form_item, c.choices);
        gadget.choice = c.host;
        CLOOMRUN_Form* form = show_gadget(form_item);
        const HWND window = form->child(0)->window();
        EXPECT_EQ(SendMessageW(window, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(c.choices.size()));
        EXPECT_EQ(SendMessageW(window, CB_GETCURSEL, 0, 0), c.selected);
        close(form);
    }
}

// After a pick the host gets the choice's value and the combo box then shows the first choice with
// that value. Picking "twin" stores 10, so the selection moves back to "low" at index 0. "nothing"
// has no value, so -1 is stored, and since no choice has the value -1 the selection ends empty.
TEST_F(RangeWidgets, EnumComboStoresTheChoicesValueOrMinusOne) {
    struct Case {
        const char* picked;
        int32_t stored;
        LRESULT shown_after;
    };
    const Case cases[] = {{"high", 30, 2}, {"twin", 10, 0}, {"nothing", -1, CB_ERR}};
    for (const Case& c : cases) {
        ItemHandle form_item = gadget_form();
        combo(form_item, {{"low", 10}, {"twin", 10}, {"high", 30}, {"nothing", no_value}});
        CLOOMRUN_Form* form = show_gadget(form_item);

        win32::user::pick("#100", c.picked);
        win32::user::pump();
        EXPECT_EQ(gadget.choice, c.stored) << c.picked;
        EXPECT_EQ(SendMessageW(form->child(0)->window(), CB_GETCURSEL, 0, 0), c.shown_after) << c.picked;
        close(form);
    }
}

TEST_F(RangeWidgets, LeavingTheComboValidatesIt) {
    ItemHandle form_item = gadget_form();
    quiet_validation(combo(form_item, {{"low", 10}}));
    // The edit is only there to give the focus somewhere to go, because validation of the combo
    // box starts when it loses the focus.
    bind(control(form_item, string_edit_sign, {150, 10, 100, 22}, WS_TABSTOP), 'V', "text");
    gadget.ready = false;
    CLOOMRUN_Form* form = show_gadget(form_item);
    SetFocus(form->child(0)->window());

    SetFocus(form->child(1)->window());
    // The combo box is already the form's invalid widget when SetFocus returns. Where the focus
    // ends up is checked only after the pump, once waiting messages have been handled.
    EXPECT_EQ(form->invalid_widget(), form->child(0));
    win32::user::pump();
    EXPECT_EQ(GetFocus(), form->child(0)->window());
    close(form);
}

TEST_F(RangeWidgets, TrackbarPageIsATenthOfItsRangeAndItsSelectionTheRange) {
    struct Case {
        int32_t minimum;
        int32_t maximum;
        LRESULT page;
    };
    // The page is the width of the range divided by ten and rounded down: 95 / 10 gives 9, and 5
    // to 5 has width 0 and so page 0. The second case also shows that a trackbar accepts equal
    // bounds.
    for (const Case& c : {Case{0, 95, 9}, Case{5, 5, 0}}) {
        ItemHandle form_item = gadget_form();
        ranged(form_item, trackbar_sign, VL_TRACKBAR, false, c.minimum, c.maximum);
        CLOOMRUN_Form* form = show_gadget(form_item);
        const HWND window = form->child(0)->window();
        EXPECT_EQ(SendMessageW(window, TBM_GETPAGESIZE, 0, 0), c.page);
        EXPECT_EQ(SendMessageW(window, TBM_GETSELSTART, 0, 0), c.minimum);
        EXPECT_EQ(SendMessageW(window, TBM_GETSELEND, 0, 0), c.maximum);
        close(form);
    }
    EXPECT_THAT(box_texts(), IsEmpty()) << "equal bounds are no empty range";
}

TEST_F(RangeWidgets, TrackbarKeysStoreAtOnceAndADraggedThumbWhenLetGo) {
    ItemHandle form_item = gadget_form();
    ItemHandle item = ranged(form_item, trackbar_sign, VL_TRACKBAR, false, 0, 100);
    gadget_link(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), 1, 'P', "click");
    gadget.number = 30;
    CLOOMRUN_Form* form = show_gadget(form_item);
    const HWND window = form->child(0)->window();
    SetFocus(window);
    // Counting starts here, so that a store made while the form was shown or the trackbar focused
    // cannot disturb the exact counts below.
    gadget.stores = 0;

    win32::user::key("Right");
    win32::user::pump();
    EXPECT_EQ(gadget.number, 31);
    EXPECT_EQ(gadget.stores, 1);
    EXPECT_EQ(gadget.clicks, 1);

    // TBM_SETPOS moves the thumb without telling the form, so the notices of a drag are sent to
    // the form by hand. TB_THUMBTRACK must leave the count at 1; TB_ENDTRACK then stores the
    // position 60 as the second store.
    SendMessageW(window, TBM_SETPOS, TRUE, 60);
    SendMessageW(form->window(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 60), reinterpret_cast<LPARAM>(window));
    EXPECT_EQ(gadget.stores, 1) << "the thumb is still held";
    SendMessageW(form->window(), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(window));
    EXPECT_EQ(gadget.number, 60);
    EXPECT_EQ(gadget.stores, 2);
    close(form);
}

// UDM_GETRANGE packs both limits into 16 bits each, so the host's 32-bit bounds are cut to -32767
// and 32767. -40000 becomes -32767, and 70000 becomes 32767 instead of wrapping round to 4464.
// Bounds that fit, such as -5 and 5, pass unchanged.
TEST_F(RangeWidgets, UpDownRangeIsCutToSixteenBits) {
    struct Case {
        int32_t low;
        int32_t high;
        LRESULT range;  // upper limit in the low word, lower in the high word
    };
    const Case cases[] = {
        {-40000, 100, MAKELONG(0, static_cast<WORD>(-32767))},
        {0, 70000, MAKELONG(32767, 0)},
        {-5, 5, MAKELONG(5, static_cast<WORD>(-5))},
    };
    for (const Case& c : cases) {
        ItemHandle form_item = gadget_form();
        ranged(form_item, up_down_sign, VL_UP_DOWN, true);
        gadget.low = c.low;
        gadget.high = c.high;
        CLOOMRUN_Form* form = show_gadget(form_item);
        EXPECT_EQ(SendMessageW(form->child(0)->window(), UDM_GETRANGE, 0, 0), c.range) << c.low << ".." << c.high;
        close(form);
    }
}

// A low bound above the high one is reported for all three kinds of control. Equal bounds, 5 to 5,
// are refused for the up-down only; a progress bar takes them without a box.
TEST_F(RangeWidgets, EmptyRangesAreReportedButEqualProgressBoundsAreNot) {
    struct Case {
        const char* name;
        PropertySign sign;
        PropertySign group_sign;
        int32_t low;
        int32_t high;
        const char* box;  // null: no box
    };
    const Case cases[] = {
        {"up-down of equal bounds", up_down_sign, VL_UP_DOWN, 5, 5, "UpDown range is empty"},
        {"up-down below", up_down_sign, VL_UP_DOWN, 6, 5, "UpDown range is empty"},
        {"trackbar below", trackbar_sign, VL_TRACKBAR, 6, 5, "Trackbar range is empty"},
        {"progress below", progress_sign, VL_PROGRESS, 6, 5, "Progress range is empty"},
        {"progress of equal bounds", progress_sign, VL_PROGRESS, 5, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemHandle form_item = gadget_form();
        ranged(form_item, c.sign, c.group_sign, true);
        gadget.low = c.low;
        gadget.high = c.high;
        // The list of boxes keeps growing over the cases, so the count taken here lets box_texts
        // look only at those of the current one.
        const std::size_t boxes = win32::user::boxes().size();
        // The answer has to be queued before the form is shown, because the box comes up inside
        // show_gadget. It is queued only where a box is expected, so that none is left over for a
        // later case.
        if (c.box != nullptr) win32::user::answer_box("NO");
        CLOOMRUN_Form* form = show_gadget(form_item);
        if (c.box != nullptr) {
            EXPECT_THAT(box_texts(boxes), ElementsAre(StartsWith(c.box)));
        } else {
            EXPECT_THAT(box_texts(boxes), IsEmpty());
        }
        // The low word is the upper limit and the high word the lower, so the control still has 0
        // to 100, which neither 5 to 5 nor 6 to 5 could have given.
        if (c.sign == up_down_sign) {
            EXPECT_EQ(SendMessageW(form->child(0)->window(), UDM_GETRANGE, 0, 0), MAKELONG(100, 0))
                << "the refused range is not set";
        }
        close(form);
    }
}

TEST_F(RangeWidgets, RangeWithoutBindingsIsReportedForTrackbarsAndProgressBars) {
    struct Case {
        PropertySign sign;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {trackbar_sign, {"Trackbar range missed (min)", "Trackbar range missed (max)"}},
        {progress_sign, {"Progress range missed (min)", "Progress range missed (max)"}},
        {up_down_sign, {}},
    };
    for (const Case& c : cases) {
        ItemHandle form_item = gadget_form();
        // The control is bound to number but gets no range group, so both its bounds are missing.
        // Trackbar and progress bar report the minimum first and then the maximum, in two boxes;
        // the up-down reports nothing.
        bind(control(form_item, c.sign, {10, 10, 200, 30}, WS_TABSTOP), 'V', "number");
        const std::size_t boxes = win32::user::boxes().size();
        for (std::size_t each = 0; each < c.boxes.size(); ++each) win32::user::answer_box("NO");
        CLOOMRUN_Form* form = show_gadget(form_item);
        std::vector<std::string> shown;
        // Only the message before the first space and line break is compared; what the box adds
        // after it is dropped.
        for (const std::string& text : box_texts(boxes)) shown.push_back(text.substr(0, text.find(" \n")));
        EXPECT_EQ(shown, c.boxes) << c.sign;
        close(form);
    }
}

// A bound limit is read from the host when the form is shown and again at each of the two
// refreshes, 1 + 2 = 3 times. A literal limit lies in the form itself, so the host is asked 0
// times.
TEST_F(RangeWidgets, LiteralRangeIsReadOnceAndABoundOneAtEveryRefresh) {
    for (const bool bound : {false, true}) {
        ItemHandle form_item = gadget_form();
        ranged(form_item, progress_sign, VL_PROGRESS, bound);
        // The gadget is shared by both passes, so the counters go back to 0 before each form is
        // shown.
        gadget.low_reads = gadget.high_reads = 0;
        CLOOMRUN_Form* form = show_gadget(form_item);
        form->UpdateFromHost(nullptr);
        form->UpdateFromHost(nullptr);
        EXPECT_EQ(gadget.low_reads, bound ? 3 : 0);
        EXPECT_EQ(gadget.high_reads, bound ? 3 : 0);
        close(form);
    }
}

TEST_F(RangeWidgets, UpDownStoresWhereItsArrowsMoveAndItsEditStoresTheBuddyText) {
    ItemHandle form_item = gadget_form();
    ItemHandle buddy = control(form_item, string_edit_sign, {10, 10, 80, 22}, WS_TABSTOP | WS_BORDER);
    bind(buddy, 'V', "text");
    // UDS_SETBUDDYINT makes the up-down write its position into its buddy as text. UDS_AUTOBUDDY
    // is not among the styles, so the pairing with the edit, checked below, has to be made by the
    // runtime.
    ranged(form_item, up_down_sign, VL_UP_DOWN, false, 0, 100, UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS);
    gadget.number = 10;
    CLOOMRUN_Form* form = show_gadget(form_item);
    const HWND up_down = form->child(1)->window();
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(up_down, UDM_GETBUDDY, 0, 0)), form->child(0)->window());

    // This is the notice an up-down sends its parent when an arrow moves it, with the new position
    // 11 in the high word. The form must store that position and also give the up-down the focus.
    SendMessageW(form->window(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 11), reinterpret_cast<LPARAM>(up_down));
    EXPECT_EQ(gadget.number, 11);
    EXPECT_EQ(GetFocus(), up_down);

    // The position is set without a scroll notice, so only the buddy's text changes, to "12". The
    // edit's store is looked for after the clock has moved on and the messages have been pumped.
    SendMessageW(up_down, UDM_SETPOS, 0, MAKELONG(12, 0));
    win32::user::advance_clock(3400);
    win32::user::pump();
    EXPECT_EQ(gadget.text, "12") << "the buddy's text was the up-down's, not the edit's own";
    close(form);
}

}  // namespace
