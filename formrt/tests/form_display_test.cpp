/*
 * Opens forms in the test window layer and checks how they block their owner, validate, close,
 * answer keys and report failures. A typical test writes form items into the test's base, queues
 * the clicks, keys and box answers, and then calls DisplayModal, whose message loop uses that
 * input up and returns once the form has closed. The input therefore has to be queued before the
 * call. What can only be seen while a form is open is read in an on_act lambda, which the routine
 * act runs from inside the loop, and is kept in locals that are checked afterwards.
 */
#include "form_fixture.h"

#include "loomrun/binding.h"
#include "loomrun/forms/VLAccelerators.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <memory>
#include <string>
#include <utility>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

class FormDisplay : public FormTest {
protected:
    // A popup form whose click runs act.
    ItemHandle clickable_form(int32_t number, const char* title = "Order") {
        ItemHandle item = add_form(number, FormKind::popup, title);
        // The routine act calls on_act without testing it, and an empty std::function throws, so a
        // test has to set on_act on the bound order before a click reaches the form.
        call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "act");
        return item;
    }

    static std::string class_of(HWND window) {
        // The zeroed buffer gives an empty string when the call fails; a class name longer than 63
        // characters would be cut.
        char16_t name[64] = {};
        GetClassNameW(window, name, 64);
        return text::utf16_to_utf8(name);
    }
};

TEST_F(FormDisplay, ModalFormFromAnotherDisablesItsOwnerUntilItCloses) {
    ItemHandle outer_item = clickable_form(1, "Outer");
    ItemHandle inner_item = clickable_form(2, "Inner");
    std::unique_ptr<CLOOMRUN_Form> made = make_form(outer_item, object);
    // DisplayModal takes the form over, so the raw pointer is taken first; the lambdas use it only
    // while the form is still open.
    CLOOMRUN_Form* outer = made.get();
    HWND outer_window = nullptr;
    // The flags start at the opposite of the expected value, so the test also fails if a lambda
    // never runs.
    bool owner_enabled_inside = true;
    bool owner_enabled_after = false;
    bool owner_in_front_after = false;
    std::string outer_class;
    std::string inner_class;
    // The inner form is bound to second, so this runs on the second click, inside the inner form's
    // own loop, where the inner form is the active one. Its Close(false) ends that loop.
    second.on_act = [&] {
        owner_enabled_inside = IsWindowEnabled(outer_window) != 0;
        inner_class = class_of(loomrun_active_form()->window());
        loomrun_active_form()->Close(false);
    };
    order.on_act = [&] {
        outer_window = outer->window();
        outer_class = class_of(outer_window);
        // This nested call returns only after the inner form has closed, so the two lines after it
        // see the owner as the inner form left it.
        EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(make_form(inner_item, second_object)));
        owner_enabled_after = IsWindowEnabled(outer_window) != 0;
        owner_in_front_after = GetForegroundWindow() == outer_window;
    };
    // The first click reaches the outer form and opens the inner one, the second is taken by the
    // nested loop, and Esc closes the outer form once it is usable again.
    win32::user::click("@50,50");
    win32::user::click("@50,50");
    win32::user::key("Esc");

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(std::move(made)));
    EXPECT_FALSE(owner_enabled_inside);
    EXPECT_TRUE(owner_enabled_after);
    EXPECT_TRUE(owner_in_front_after);
    // This has to stop the test on a mismatch, because the number is cut out after the 11
    // characters of the prefix. An outer class "VLFormClass7" gives 7, so the inner one must be
    // "VLFormClass8"; an empty name would make substr throw.
    ASSERT_THAT(outer_class, StartsWith("VLFormClass"));
    EXPECT_EQ(inner_class, "VLFormClass" + std::to_string(std::stoi(outer_class.substr(11)) + 1))
        << "one counter numbers every form class";
}

TEST_F(FormDisplay, WithoutDisableOwnerAModalFormLeavesItsOwnerUsable) {
    ItemHandle outer_item = clickable_form(1, "Outer");
    ItemHandle inner_item = clickable_form(2, "Inner");
    form_setting(inner_item, VL_DISABLE_OWNER, false);
    std::unique_ptr<CLOOMRUN_Form> made = make_form(outer_item, object);
    CLOOMRUN_Form* outer = made.get();
    bool owner_enabled_inside = false;
    HWND inner_owner = outer->window();
    second.on_act = [&] {
        owner_enabled_inside = IsWindowEnabled(outer->window()) != 0;
        // GetWindow answers null for a window without an owner. The null expected below means that
        // the setting drops the owner link itself and does not merely skip the disabling.
        inner_owner = GetWindow(loomrun_active_form()->window(), GW_OWNER);
        loomrun_active_form()->Close(false);
    };
    order.on_act = [&] { CLOOMRUN_Form::DisplayModal(make_form(inner_item, second_object)); };
    win32::user::click("@50,50");
    win32::user::click("@50,50");
    win32::user::key("Esc");

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(std::move(made)));
    EXPECT_TRUE(owner_enabled_inside);
    EXPECT_EQ(inner_owner, nullptr);
}

TEST_F(FormDisplay, RefusedAcceptKeepsTheWindowTheActiveFormAndDataWasAccepted) {
    ItemHandle item = add_form(1, FormKind::popup);
    ItemHandle click = event(item, VL_MOUSE_EVENTS, VL_ON_CLICK);
    // The calls run in the order they were added: confirm asks for Close(true), which validation
    // refuses because ready starts false, and act then looks at the form that stayed open.
    // Swapped, act would look before anything was refused.
    call(click, "confirm");
    call(click, "act");
    validation(item, true, true, "Not ready");
    std::unique_ptr<CLOOMRUN_Form> made = make_form(item, object);
    CLOOMRUN_Form* form = made.get();
    bool still_active = false;
    bool window_kept = false;
    order.on_act = [&] {
        still_active = loomrun_active_form() == form;
        window_kept = IsWindow(form->window()) != 0;
    };
    win32::user::click("@50,50");
    win32::user::answer_box("OK");
    // The form has to end through the close box here. data_was_accepted starts false, so the true
    // expected below was written by the refused accept, and Esc would overwrite it with false.
    win32::user::close();

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(std::move(made)));
    EXPECT_TRUE(still_active);
    EXPECT_TRUE(window_kept);
    EXPECT_TRUE(order.data_was_accepted);
    // One beep and one box for the whole run also show that the close box did not validate a
    // second time.
    EXPECT_EQ(win32::user::beep_count(), 1);
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_EQ(win32::user::boxes()[0].text, "Not ready");
    EXPECT_EQ(win32::user::boxes()[0].caption, "Validation Error");
}

TEST_F(FormDisplay, AcceptOfAValidFormAnswersTrueAndWritesDataWasAccepted) {
    ItemHandle item = add_form(1, FormKind::popup);
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "confirm");
    // Meets the valid condition, so the same validation settings that beep and show a box for an
    // unready order let this accept through.
    order.ready = true;
    validation(item, true, true, "Not ready");
    win32::user::click("@50,50");

    EXPECT_TRUE(CLOOMRUN_Form::DisplayModal(make_form(item, object)));
    EXPECT_TRUE(order.data_was_accepted);
    EXPECT_THAT(win32::user::boxes(), IsEmpty());
}

TEST_F(FormDisplay, EnterWithoutDefaultButtonDoesNothingAndEscapeClosesUnaccepted) {
    ItemHandle item = add_form(1, FormKind::popup);
    // Starts at true so that the false expected below proves a write by Esc and is not just the
    // initial value.
    order.data_was_accepted = true;
    win32::user::key("Enter");
    win32::user::key("Esc");

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(make_form(item, object)));
    EXPECT_FALSE(order.data_was_accepted) << "Escape closes through Close(false)";
}

TEST_F(FormDisplay, CloseBoxDestroysAPopupUnvalidatedButCancelsADialog) {
    struct Case {
        FormKind kind;
        bool accepted_after;
    };
    for (const Case& each : {Case{FormKind::popup, true}, Case{FormKind::dialog, false}}) {
        // The two kinds have different values, so the two form items in the one base get different
        // numbers.
        const int32_t number = static_cast<int32_t>(each.kind) + 1;
        ItemHandle item = add_form(number, each.kind);
        validation(item, true, true, "Not ready");
        // Set again on each pass, since the previous form may have changed it. The popup leaves it
        // true because its window is destroyed without a write; the dialog turns it false, as a
        // cancel does.
        order.data_was_accepted = true;
        win32::user::close();

        EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(make_form(item, object))) << number;
        EXPECT_EQ(order.data_was_accepted, each.accepted_after) << number;
    }
    // ready is false throughout, so a validation on either path would have shown its box.
    EXPECT_THAT(win32::user::boxes(), IsEmpty());
}

TEST_F(FormDisplay, PopupGeometryIsItsClientArea) {
    ItemHandle item = add_form(1, FormKind::popup);
    ItemHandle geometry = vlf_get_prop(item, VL_GEOMETRY);
    // Replaces the 200 by 100 written by add_form, so the measured size can only come from these
    // values.
    set_int(geometry, VL_WIDTH, 100);
    set_int(geometry, VL_HEIGHT, 50);
    // Measuring from the show event needs no click; the Esc queued below then ends the loop.
    call(event(item, VL_LIFE_EVENTS, VL_ON_SHOW), "act");
    std::unique_ptr<CLOOMRUN_Form> made = make_form(item, object);
    CLOOMRUN_Form* form = made.get();
    RECT client{};
    order.on_act = [&] { GetClientRect(form->window(), &client); };
    win32::user::key("Esc");

    CLOOMRUN_Form::DisplayModal(std::move(made));
    EXPECT_EQ(client.right - client.left, 100);
    EXPECT_EQ(client.bottom - client.top, 50);
}

TEST_F(FormDisplay, OnlyAResizableFormLetsItsSizeBeTracked) {
    struct SizeCase {
        const char* name;
        DWORD style;
        POINT tracked;
    };
    // A marker that differs from the form's size: where it survives, the form left the structure
    // alone.
    const POINT untouched{1, 2};
    const SizeCase cases[] = {
        {"fixed frame", WS_CAPTION | WS_SYSMENU, {200, 100}},
        {"sizing frame", WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, untouched},
    };
    int number = 1;
    for (const SizeCase& each : cases) {
        ItemHandle item = add_form(number++, FormKind::overlapped);
        // Replaces the style from add_form; WS_THICKFRAME is the only difference between the two
        // cases.
        set_int(ensure(ensure(item, VL_PROPERTIES), VL_COMMON), VL_STYLE, static_cast<int32_t>(each.style));
        call(event(item, VL_LIFE_EVENTS, VL_ON_SHOW), "act");
        std::unique_ptr<CLOOMRUN_Form> made = make_form(item, object);
        CLOOMRUN_Form* form = made.get();
        MINMAXINFO sizes{};
        sizes.ptMinTrackSize = sizes.ptMaxTrackSize = untouched;
        // The message is sent directly, so the form's answer is in sizes when the call returns.
        // The fixed frame sets both the smallest and the largest size to the 200 by 100 of
        // add_form, which leaves no room to resize; the sizing frame keeps the marker {1, 2}.
        order.on_act = [&] { SendMessageW(form->window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&sizes)); };
        win32::user::key("Esc");

        CLOOMRUN_Form::DisplayModal(std::move(made));
        EXPECT_EQ(sizes.ptMinTrackSize.x, each.tracked.x) << each.name;
        EXPECT_EQ(sizes.ptMinTrackSize.y, each.tracked.y) << each.name;
        EXPECT_EQ(sizes.ptMaxTrackSize.x, each.tracked.x) << each.name;
        EXPECT_EQ(sizes.ptMaxTrackSize.y, each.tracked.y) << each.name;
    }
}

TEST_F(FormDisplay, AbortHotkeyShowsItsAssertion) {
    ItemHandle item = add_form(1, FormKind::popup);
    win32::user::key("Ctrl+Alt+Shift+Break");
    win32::user::answer_box("NO");
    // The window layer loses the key-ups of the combination to the box; another one releases them.
    win32::user::key("Ctrl+Alt+Shift+F12");
    win32::user::close();

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(make_form(item, object)));
    // ElementsAre with one matcher demands exactly one box, so the second key combination must not
    // raise another. The text is compared only up to the start of its file part.
    EXPECT_THAT(box_texts(), ElementsAre(StartsWith("Abort application hotkey was pressed. \n\n(File ")));
}

TEST_F(FormDisplay, SeparateFormFromTheRootReturnsAtOnceAndStaysOpen) {
    ItemHandle root_item = clickable_form(1, "Root");
    ItemHandle separate_item = add_form(2, FormKind::popup, "Separate");
    form_setting(separate_item, VL_SEPARATE, true);
    CLOOMRUN_Form* separate = nullptr;
    bool answer = false;
    bool open_after = false;
    order.on_act = [&] {
        std::unique_ptr<CLOOMRUN_Form> made = make_form(separate_item, second_object);
        // The form stays open after the display call returns, so this pointer is still good for
        // the two uses below.
        separate = made.get();
        answer = CLOOMRUN_Form::DisplayModal(std::move(made));
        open_after = IsWindowVisible(separate->window()) != 0;
        // No loop waits for this form, so the test has to end it itself; otherwise it would still
        // be open when the fixture checks for leftovers.
        DestroyWindow(separate->window());
    };
    win32::user::click("@50,50");
    win32::user::key("Esc");

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(make_form(root_item, object)));
    EXPECT_TRUE(answer);
    EXPECT_TRUE(open_after);
}

TEST_F(FormDisplay, SingleInstanceFormComesToTheFrontAndOpensAgainOnceClosed) {
    ItemHandle root_item = clickable_form(1, "Root");
    ItemHandle single_item = add_form(2, FormKind::popup, "Single");
    form_setting(single_item, VL_SINGLE_INSTANCE, true);
    std::unique_ptr<CLOOMRUN_Form> made = make_form(root_item, object);
    CLOOMRUN_Form* root = made.get();
    CLOOMRUN_Form* first = nullptr;
    int round = 0;
    std::vector<bool> answers;
    std::vector<int> child_counts;
    bool first_in_front = false;
    order.on_act = [&] {
        // The first click opens the form (false), asks for it again (true, and the first one comes
        // to the front) and counts one child. The second click opens it anew (false) and must
        // again count one child; two would mean that the destroyed instance was still listed.
        if (round++ == 0) {
            std::unique_ptr<CLOOMRUN_Form> single = make_form(single_item, second_object);
            first = single.get();
            answers.push_back(CLOOMRUN_Form::DisplayModeless(std::move(single)));
            answers.push_back(CLOOMRUN_Form::DisplayModeless(make_form(single_item, second_object)));
            first_in_front = GetForegroundWindow() == first->window();
            child_counts.push_back(root->child_form_count());
            DestroyWindow(first->window());
        } else {
            answers.push_back(CLOOMRUN_Form::DisplayModeless(make_form(single_item, second_object)));
            child_counts.push_back(root->child_form_count());
            // The new form was handed over without keeping a pointer, so it is reached as the
            // root's only child.
            DestroyWindow(root->child_form(0)->window());
        }
    };
    win32::user::click("@50,50");
    win32::user::click("@50,50");
    win32::user::key("Esc");

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(std::move(made)));
    EXPECT_THAT(answers, ElementsAre(false, true, false)) << "a second instance answers true";
    EXPECT_TRUE(first_in_front);
    EXPECT_THAT(child_counts, ElementsAre(1, 1)) << "the closed instance was deleted before the new one opened";
}

TEST_F(FormDisplay, QuitRequestInAModalLoopDestroysTheWindowFirstAndIsQueuedAgain) {
    ItemHandle item = clickable_form(1);
    std::unique_ptr<CLOOMRUN_Form> made = make_form(item, object);
    CLOOMRUN_Form* form = made.get();
    HWND window = nullptr;
    order.on_act = [&] {
        window = form->window();
        // No Esc is queued, as the quit request alone has to end the loop. The loop takes WM_QUIT
        // out of the queue to see it, so it must post it again with the same code for whoever runs
        // the loop outside.
        PostQuitMessage(5);
    };
    win32::user::click("@50,50");

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(std::move(made)));
    EXPECT_FALSE(IsWindow(window));
    WPARAM exit_code = 0;
    // Taking the request also clears it from the thread's queue, where it would otherwise end the
    // loop of a later test.
    ASSERT_TRUE(take_quit(&exit_code));
    EXPECT_EQ(exit_code, 5u);
}

TEST_F(FormDisplay, AcceleratorOfAModelessFormOverAModalOneRunsOnlyItsOwnEntry) {
    ItemHandle modal_item = clickable_form(1, "Modal");
    // Both forms bind Ctrl+S to save but to different orders, so the two save counts tell which
    // form's entry ran.
    call(ensure(accelerator(modal_item, 'S'), VL_EVENTS), "save");
    ItemHandle modeless_item = add_form(2, FormKind::popup, "Modeless");
    call(ensure(accelerator(modeless_item, 'S'), VL_EVENTS), "save");
    CLOOMRUN_Form* modeless = nullptr;
    order.on_act = [&] {
        std::unique_ptr<CLOOMRUN_Form> made = make_form(modeless_item, second_object);
        modeless = made.get();
        CLOOMRUN_Form::DisplayModeless(std::move(made));
        // Puts the modeless form in front so that the queued Ctrl+S goes to it although the modal
        // loop belongs to the other form.
        SetForegroundWindow(modeless->window());
    };
    win32::user::click("@50,50");
    win32::user::key("Ctrl+S");
    win32::user::close();
    win32::user::key("Esc");

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(make_form(modal_item, object)));
    EXPECT_EQ(second.saves, 1);
    EXPECT_EQ(order.saves, 0);
    EXPECT_TRUE(second.sys_id_seen) << "the active form's window is in sys_id";
}

TEST_F(FormDisplay, NoToTheFailureBoxOfAFormEventClosesThatFormNotItsOwner) {
    ItemHandle outer_item = clickable_form(1, "Outer");
    ItemHandle inner_item = add_form(2, FormKind::popup, "Inner");
    // The routine fail throws, which is what brings up the failure box that the queued NO answers.
    call(event(inner_item, VL_MOUSE_EVENTS, VL_ON_CLICK), "fail");
    std::unique_ptr<CLOOMRUN_Form> made = make_form(outer_item, object);
    CLOOMRUN_Form* outer = made.get();
    bool outer_open_after = false;
    order.on_act = [&] {
        CLOOMRUN_Form::DisplayModal(make_form(inner_item, second_object));
        outer_open_after = IsWindow(outer->window()) != 0;
    };
    win32::user::click("@50,50");
    // This click lands in the inner form. NO then closes that form, the nested DisplayModal
    // returns, and the outer form must still have its window until Esc closes it.
    win32::user::click("@50,50");
    win32::user::answer_box("NO");
    win32::user::key("Esc");

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(std::move(made)));
    EXPECT_TRUE(outer_open_after);
    EXPECT_THAT(box_texts(), ElementsAre(::testing::HasSubstr("ORDER.fail")));
}

TEST_F(FormDisplay, QuietValidationOfAnInvalidFormBeepsWithoutABox) {
    ItemHandle item = add_form(1, FormKind::popup);
    validation(item, true, true, "Not ready");
    std::unique_ptr<CLOOMRUN_Form> made = make_form(item, object);
    CLOOMRUN_Form* form = made.get();
    ASSERT_FALSE(CLOOMRUN_Form::DisplayModeless(std::move(made)));

    // The item itself asks for both beep and box, so the missing box is due to the arguments of
    // this call.
    EXPECT_FALSE(form->ValidateFor(object, false, true));
    // No modal loop is running here, so queued messages are handled now, before the boxes are
    // counted.
    win32::user::pump();
    EXPECT_EQ(win32::user::beep_count(), 1);
    EXPECT_THAT(win32::user::boxes(), IsEmpty());

    order.ready = true;
    EXPECT_TRUE(form->ValidateFor(object, false, true));
    DestroyWindow(form->window());
}

TEST_F(FormDisplay, ClassWithoutDisplayableAttributesDisplaysAndClosesWithoutWrites) {
    Plain plain;
    ItemHandle item = add_form(1, FormKind::popup, "Plain", "PLAIN");
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "confirm", "PLAIN");
    win32::user::click("@50,50");

    // Recording spans the whole life of the form, from binding through accept to close, so a write
    // at any of these points would be listed.
    corerun::start_recording();
    EXPECT_TRUE(CLOOMRUN_Form::DisplayModal(make_form(item, corerun::handle_of(plain), "PLAIN")));
    const std::vector<std::string> calls = corerun::stop_recording();
    EXPECT_THAT(win32::user::boxes(), IsEmpty());
    for (const std::string& call_line : calls) {
        EXPECT_THAT(call_line, ::testing::Not(StartsWith("Set"))) << "nothing is written";
    }
}

TEST_F(FormDisplay, PendingFailureSilencesTheFormButItsWindowStillCloses) {
    ItemHandle item = add_form(1, FormKind::popup);
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "save");
    std::unique_ptr<CLOOMRUN_Form> made = make_form(item, object);
    CLOOMRUN_Form* form = made.get();
    CLOOMRUN_Form::DisplayModeless(std::move(made));
    loomrun_set_exception(env, "pending");

    // SendMessageW returns only after the window has handled the message, so the count can be
    // checked at once.
    SendMessageW(form->window(), WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(order.saves, 0);
    DestroyWindow(form->window());
    // The form object outlives its window until DeleteClosedForms runs, so it can still be asked
    // here.
    EXPECT_TRUE(form->closed());
    // Cleared by hand so that the failure is no longer pending when the fixture tears down.
    loomrun_clear_exception();
}

TEST_F(FormDisplay, ClosingAFormWithItsOwnTableLeavesNoCurrentTable) {
    ItemHandle item = add_form(1, FormKind::popup);
    call(ensure(accelerator(item, 'S'), VL_EVENTS), "save");
    win32::user::key("Ctrl+S");
    win32::user::key("Esc");

    CLOOMRUN_Form::DisplayModal(make_form(item, object));
    // The save proves that the form's own table was in force, so the null checked next is the
    // result of closing the form.
    EXPECT_EQ(order.saves, 1);
    EXPECT_EQ(loomrun_current_accelerators(), nullptr);
}

}  // namespace
