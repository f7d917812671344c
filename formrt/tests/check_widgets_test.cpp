/*
 * Checks how radio buttons and check boxes carry values between their window state and a Gadget.
 * Each test writes items into a form, sets the gadget, shows the form, then clicks or sends
 * messages and compares the host fields with the button states. The gadget has to be filled before
 * the form is shown, because the first display takes its state from there. Each shown form is
 * closed at the end of its test.
 */
#include "control_fixture.h"

#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <vector>

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

constexpr PropertySign check_box_sign = 10;
constexpr PropertySign radio_sign = 11;
constexpr PropertySign integer_check_box_sign = 26;

class CheckWidgets : public ControlTest {
protected:
    // Radio buttons R0, R1, ... on choice with these own values, side by side.
    static void radios(ItemHandle form_item, const std::vector<int32_t>& own_values) {
        for (std::size_t index = 0; index < own_values.size(); ++index) {
            // The 80 pixel step is wider than the 70 pixel buttons, so they don't overlap: index 2
            // starts at 10 + 160 = 170.
            ItemHandle item = control(form_item, radio_sign, {10 + 80 * static_cast<int>(index), 10, 70, 22},
                                      BS_AUTORADIOBUTTON | WS_TABSTOP, ("R" + std::to_string(index)).c_str());
            bind(item, 'V', "choice");
            // The own value lies under the item's VL_RADIO group, apart from the VL_VALUE binding
            // that bind writes; all the buttons share choice but differ here.
            literal_integer(ensure(group(item, VL_RADIO), VL_VALUE), VL_NEXT, own_values[index]);
        }
    }

    static std::vector<LRESULT> checks(const CLOOMRUN_Form* form) {
        std::vector<LRESULT> states;
        // Sends BM_GETCHECK to every child in child order, so it suits forms that hold nothing but
        // buttons.
        for (int index = 0; index < form->child_count(); ++index)
            states.push_back(SendMessageW(form->child(index)->window(), BM_GETCHECK, 0, 0));
        return states;
    }
};

TEST_F(CheckWidgets, RadioGroupShowsTheButtonsWhoseOwnValueIsTheHosts) {
    struct Case {
        const char* name;
        std::vector<int32_t> own_values;
        int32_t host;
        std::vector<LRESULT> checked;
    };
    const Case cases[] = {
        {"second of three", {1, 2, 3}, 2, {0, 1, 0}},
        {"no match", {1, 2, 3}, 5, {0, 0, 0}},
        {"two with the same value", {1, 2, 2}, 2, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemHandle form_item = gadget_form();
        radios(form_item, c.own_values);
        gadget.choice = c.host;
        CLOOMRUN_Form* form = show_gadget(form_item);
        EXPECT_EQ(checks(form), c.checked);
        close(form);
    }
}

TEST_F(CheckWidgets, ClickingARadioWritesItsOwnValueAndTheGroupFollows) {
    ItemHandle form_item = gadget_form();
    radios(form_item, {1, 2, 3});
    CLOOMRUN_Form* form = show_gadget(form_item);
    // The items were written with BS_AUTORADIOBUTTON, yet the window has the plain style. Windows
    // therefore switches no check by itself, and the states compared below come from the runtime.
    EXPECT_EQ(GetWindowLongW(form->child(0)->window(), GWL_STYLE) & BS_TYPEMASK, BS_RADIOBUTTON)
        << "the runtime sets every check";

    win32::user::click("R2");
    win32::user::pump();
    EXPECT_EQ(gadget.choice, 3);
    EXPECT_THAT(checks(form), ElementsAre(0, 0, 1));
    close(form);
}

TEST_F(CheckWidgets, RadioWithoutOwnValueIsReportedAndWritesNothing) {
    ItemHandle form_item = gadget_form();
    bind(control(form_item, radio_sign, {10, 10, 70, 22}, BS_AUTORADIOBUTTON, "Alone"), 'V', "choice");
    // The answer is set before the form is shown, since the message box appears during the
    // display.
    win32::user::answer_box("NO");
    CLOOMRUN_Form* form = show_gadget(form_item);
    EXPECT_THAT(box_texts(), ElementsAre(StartsWith("Radio Button value is not set!")));

    win32::user::click("Alone");
    win32::user::pump();
    // 2 is the gadget's default for choice, so the click has stored nothing.
    EXPECT_EQ(gadget.choice, 2);
    EXPECT_EQ(SendMessageW(form->child(0)->window(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    close(form);
}

// The boolean box hands the state on as it is; an integer attribute shows what it got.
TEST_F(CheckWidgets, IndeterminateStateReachesTheHostAsTwo) {
    for (PropertySign sign : {check_box_sign, integer_check_box_sign}) {
        ItemHandle form_item = gadget_form();
        bind(control(form_item, sign, {10, 10, 70, 22}, BS_3STATE, "Three"), 'V', "number");
        gadget.number = 0;
        CLOOMRUN_Form* form = show_gadget(form_item);
        // BM_SETCHECK sends the parent no click notification, so StoreToHost is called directly.
        // BST_INDETERMINATE is 2, the number expected in the host.
        SendMessageW(form->child(0)->window(), BM_SETCHECK, BST_INDETERMINATE, 0);
        form->child(0)->StoreToHost();
        EXPECT_EQ(gadget.number, 2) << sign;
        close(form);
    }
}

TEST_F(CheckWidgets, IntegerCheckBoxShowsAnyOtherValueThanZeroChecked) {
    ItemHandle form_item = gadget_form();
    bind(control(form_item, integer_check_box_sign, {10, 10, 70, 22}, BS_AUTOCHECKBOX, "Count"), 'V', "number");
    gadget.number = -5;
    CLOOMRUN_Form* form = show_gadget(form_item);
    EXPECT_EQ(SendMessageW(form->child(0)->window(), BM_GETCHECK, 0, 0), BST_CHECKED);

    std::vector<int32_t> stored;
    for (int click = 0; click < 2; ++click) {
        win32::user::click("Count");
        win32::user::pump();
        stored.push_back(gadget.number);
    }
    // The box starts checked because -5 is not zero. The first click unchecks it and stores 0, the
    // second checks it and stores 1; the old -5 does not come back.
    EXPECT_THAT(stored, ElementsAre(0, 1));
    close(form);
}

TEST_F(CheckWidgets, InvalidClickLeavesTheValueInTheHostAndTheFocusOnTheBox) {
    ItemHandle form_item = gadget_form();
    ItemHandle item = control(form_item, check_box_sign, {10, 10, 70, 22}, BS_AUTOCHECKBOX, "Flag");
    bind(item, 'V', "flag");
    quiet_validation(item);
    // Makes the valid condition from quiet_validation fail. The click still turns flag from false
    // to true, but the update routine doesn't run and the focus stays on the box.
    gadget.ready = false;
    gadget_link(event(item, VL_LIFE_EVENTS, VL_ON_UPDATE), 1, 'P', "update");
    CLOOMRUN_Form* form = show_gadget(form_item);

    win32::user::click("Flag");
    win32::user::pump();
    EXPECT_TRUE(gadget.flag);
    EXPECT_EQ(gadget.updates, 0) << "no form update";
    EXPECT_EQ(GetFocus(), form->child(0)->window());
    close(form);
}

}  // namespace
