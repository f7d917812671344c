/*
 * Drives the runtime's exported functions, the loomrun ones and the Java natives, with an ORDER
 * form worked by a scripted user. A modal display returns only once its form is closed, so keys,
 * menu picks and box answers are queued before it. Calls that need an open form run inside
 * order.during_save, which the scripted Ctrl+S sets off, and leave their results in locals that
 * are checked after the display. The functions share one runtime state between them, so the
 * fixture registers its base before each test and takes it out again afterwards.
 */
#include "e2e/order_form.h"
#include "e2e/order_object.h"
#include "testing/scripted_user.h"

#include "loomrun/CTracer.h"
#include "loomrun/forms/Form.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/interface/CResourceLibrary.h"
#include "loomrun/interface/first_display.h"
#include "loomrun/interface/java_natives.h"
#include "loomrun/loomrun.h"
#include "loomrun/runtime_state.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <corerun/corerun.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// An ORDER form registered from the test's own base, corerun strict with its reports
// collected; every global reference must be released when the test ends.
class RuntimeInterface : public ScriptedUser {
protected:
    // Strict mode and the sink are in place before the base is registered, so that reports caused
    // by the registration are collected as well.
    RuntimeInterface() {
        corerun::set_strict(true);
        previous_sink_ = corerun::set_report_sink([this](std::string_view line) { reports_.emplace_back(line); });
        EXPECT_TRUE(write_order_base(base_path, {}));
        loomrun_add_res_file(env, base_path.c_str());
    }

    // The order of these steps matters. The base is removed first, then references still held are
    // reported into reports_, and only then does the earlier sink come back. The test's own sink
    // captures this and must not stay installed after the fixture is gone. The collected reports
    // are checked last.
    ~RuntimeInterface() override {
        loomrun_remove_res_file(env, base_path.c_str());
        corerun::report_held_references();
        corerun::set_report_sink(previous_sink_);
        corerun::set_strict(false);
        EXPECT_THAT(reports_, IsEmpty());
    }

    BOOL display(const char* class_name = "ORDER") { return loomrun_display_form(env, object, class_name, 1); }

    static std::vector<std::string> box_texts() {
        std::vector<std::string> texts;
        for (const auto& box : win32::user::boxes()) texts.push_back(box.text.substr(0, box.text.find(" \n\n(File")));
        return texts;
    }

    // Registered before the orders below are made.
    const bool order_class_registered = (register_order_class(), true);
    TempFolder folder;
    // Members are initialised in the order they are declared, so folder has to stand before
    // base_path, and order before object, which is made from it.
    std::string base_path = folder.path("orders.vlf");
    JNIEnv* env = get_jni_table(0);
    Order order;
    jobject object = corerun::handle_of(order);
    Order other;

private:
    std::vector<std::string> reports_;
    corerun::ReportSink previous_sink_;
};

TEST_F(RuntimeInterface, SecondDisplayKeepsTracerAndCursors) {
    // Each display needs its own close queued beforehand; without one nothing would end the modal
    // form.
    win32::user::close();
    EXPECT_FALSE(display());
    const CTracer* tracer = loomrun_tracer();
    const HCURSOR wait = loomrun_wait_cursor();
    ASSERT_NE(tracer, nullptr);
    EXPECT_NE(wait, nullptr);

    win32::user::close();
    EXPECT_FALSE(display());
    EXPECT_EQ(loomrun_tracer(), tracer);
    EXPECT_EQ(loomrun_wait_cursor(), wait);
}

// Ending the state closes what the first runtime made, its window classes too, so the second
// one registers them again and shows its form.
TEST_F(RuntimeInterface, RuntimeEndedAndMadeAgainShowsItsForm) {
    LRESULT title_length = -1;
    // Asks for the title's length while the form is open, during the save. The title "Order" gives
    // 5, so any other value means that the message did not reach the form.
    order.during_save = [&] { title_length = loomrun_send_message(env, object, WM_GETTEXTLENGTH, 0, 0); };
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // Reset for each run, so that the 5 left by the first run cannot make the second one pass.
        title_length = -1;
        win32::user::key("Ctrl+S");
        win32::user::key("Esc");

        EXPECT_FALSE(display());
        EXPECT_EQ(title_length, 5) << "the form was shown";
        EXPECT_NE(loomrun_tracer(), nullptr);

        loomrun_end_state();
        EXPECT_EQ(loomrun_resource_library(), nullptr);
        EXPECT_EQ(loomrun_tracer(), nullptr);
        // Ending the state dropped the resource library and the base registered in it. The base is
        // added again for the next run and, after the last one, for the fixture's destructor to
        // remove.
        loomrun_add_res_file(env, base_path.c_str());
    }
    EXPECT_EQ(order.saves, 2);
}

TEST_F(RuntimeInterface, DottedClassNameIsLookedUpWithSlashes) {
    const std::string dotted_base = folder.path("shop.vlf");
    // The base stores the class as shop/sub/ORDER while the display below asks for shop.sub.ORDER,
    // so the form is found only if the dots are turned into slashes before the lookup.
    ASSERT_TRUE(write_order_base(dotted_base, {.class_name = "shop/sub/ORDER"}));
    loomrun_add_res_file(env, dotted_base.c_str());
    win32::user::close();
    EXPECT_FALSE(display("shop.sub.ORDER")) << "the form opened and its close box cancelled it";
    loomrun_remove_res_file(env, dotted_base.c_str());
}

TEST_F(RuntimeInterface, MessagesReachOnlyTheFormOfTheirObject) {
    // Each field starts at a value its check rejects, so the test fails if the save never runs.
    struct Sent {
        LRESULT own_title_length = -1;
        LRESULT other_title_length = -1;
        BOOL other_posted = TRUE;
        BOOL minimised = FALSE;
        BOOL restored = FALSE;
    } sent;
    order.during_save = [&] {
        sent.own_title_length = loomrun_send_message(env, object, WM_GETTEXTLENGTH, 0, 0);
        // The order named other has no form on display, so a send for it gives 0 and a post for it
        // fails.
        sent.other_title_length = loomrun_send_message(env, corerun::handle_of(other), WM_GETTEXTLENGTH, 0, 0);
        sent.other_posted = loomrun_post_message(env, corerun::handle_of(other), WM_NULL, 0, 0);
        // The window is fetched while the form is still active, because the steps below need its
        // handle after it has been minimised.
        const HWND window = loomrun_active_form_window();
        sent.minimised = loomrun_set_iconic(0, 0) && IsIconic(window);
        // The minimised root form is no longer active; the user brings it back.
        ShowWindow(window, SW_RESTORE);
        sent.restored = loomrun_open_icon(0, 0) && !IsIconic(window);
    };
    win32::user::key("Ctrl+S");
    win32::user::key("Esc");

    EXPECT_FALSE(display());
    EXPECT_EQ(order.saves, 1);
    EXPECT_EQ(sent.own_title_length, 5) << "\"Order\"";
    EXPECT_EQ(sent.other_title_length, 0);
    EXPECT_FALSE(sent.other_posted);
    EXPECT_TRUE(sent.minimised);
    EXPECT_TRUE(sent.restored);
}

TEST_F(RuntimeInterface, RefusedAcceptLeavesTheFormTheTarget) {
    LRESULT title_length = -1;
    order.during_save = [&] { title_length = loomrun_send_message(env, object, WM_GETTEXTLENGTH, 0, 0); };
    // The click leads to an accept that the order refuses with the box "Not ready", which the
    // queued OK answers. The form stays open, and the save that follows checks that messages for
    // the order still arrive at it.
    win32::user::click("@100,50");
    win32::user::answer_box("OK");
    win32::user::key("Ctrl+S");
    win32::user::key("Esc");

    EXPECT_FALSE(display());
    EXPECT_THAT(box_texts(), ElementsAre("Not ready"));
    EXPECT_EQ(title_length, 5);
}

TEST_F(RuntimeInterface, UpdateValidateAndReattachReachTheShownForm) {
    struct Seen {
        int updated = -1;
        int other_updated = -1;
        BOOL valid = TRUE;
    } seen;
    order.during_save = [&] {
        seen.updated = loomrun_update_widget(env, object, 1);
        seen.other_updated = loomrun_update_widget(env, corerun::handle_of(other), 1);
        seen.valid = loomrun_validate_widget(env, object, 0, 1);
        // This comes last in the save, because from here on the form belongs to other and calls
        // made for object would no longer reach it.
        loomrun_reattach(env, corerun::handle_of(other));
    };
    win32::user::key("Ctrl+S");
    win32::user::key("Esc");
    // Beeps are counted from here, so that the single one expected from the failed validation is
    // told apart from earlier ones.
    const int beeps = win32::user::beep_count();

    EXPECT_FALSE(display());
    EXPECT_EQ(seen.updated, 1);
    EXPECT_EQ(seen.other_updated, 0);
    EXPECT_FALSE(seen.valid) << "the order is not ready";
    EXPECT_EQ(win32::user::beep_count(), beeps + 1);
    EXPECT_THAT(box_texts(), IsEmpty()) << "a quiet validation shows no box";
    EXPECT_FALSE(other.data_was_accepted) << "Esc cancelled the form, whose object is now the other order";
    EXPECT_TRUE(order.data_was_accepted);
}

// One call made while no form is shown, with the box it must bring up. The result type long lets
// functions with different results share a table; reattach returns nothing, so its lambda yields 0
// after the comma.
struct Misuse {
    const char* name;
    std::function<long(JNIEnv*, jobject)> call;
    const char* text;
};

TEST_F(RuntimeInterface, MisuseWithoutFormsShowsAssertions) {
    const Misuse misuses[] = {
        {"update", [](JNIEnv* e, jobject o) { return long{loomrun_update_widget(e, o, 1)}; }, "No form active"},
        {"reattach", [](JNIEnv* e, jobject o) { return loomrun_reattach(e, o), 0L; }, "No form active"},
        {"validate", [](JNIEnv* e, jobject o) { return long{loomrun_validate_widget(e, o, 1, 0)}; },
         "No form active"},
        {"close", [](JNIEnv* e, jobject o) { return long{loomrun_close_form(e, o, 1)}; }, "Nothing to close."},
        {"send", [](JNIEnv* e, jobject o) { return long{loomrun_send_message(e, o, WM_NULL, 0, 0)}; },
         "No target to send message."},
        {"post", [](JNIEnv* e, jobject o) { return long{loomrun_post_message(e, o, WM_NULL, 0, 0)}; },
         "No target to post message."},
    };
    for (const Misuse& misuse : misuses) {
        // Starting the user's script afresh for each case clears the earlier boxes, so box_texts
        // holds just this one's, and the handler puts the case's name into any failure.
        win32::user::start_test([&](const std::string& failure) { ADD_FAILURE() << misuse.name << ": " << failure; });
        win32::user::answer_box("NO");
        EXPECT_EQ(misuse.call(env, object), 0) << misuse.name;
        EXPECT_THAT(box_texts(), ElementsAre(misuse.text)) << misuse.name;
    }
    EXPECT_EQ(loomrun_set_iconic(0, 0), FALSE);
    EXPECT_EQ(loomrun_open_icon(0, 0), FALSE);
}

TEST_F(RuntimeInterface, IconsAndSmallExports) {
    EXPECT_EQ(loomrun_set_default_icon(folder.path("missing.ico").c_str()), 2);
    EXPECT_EQ(loomrun_set_default_icon(qn::testing::build_path(LOOMRUN_ICON_FILE).c_str()), 0);
    EXPECT_NE(loomrun_form_icon(true), nullptr);
    EXPECT_NE(loomrun_form_icon(false), nullptr);
    // Nothing is set by the null name here: the call is expected to hand back its last argument,
    // 7. In the same way set_ni_table below returns the pointer it was given.
    EXPECT_EQ(loomrun_set_icon(0, nullptr, 7), 7);
    int table = 0;
    EXPECT_EQ(set_ni_table(&table), &table);
}

struct Dispatched {
    int paints = 0;
    int others = 0;
};
// Kept outside the test because a window procedure is a plain function and cannot capture the
// test's locals.
Dispatched dispatched;

LRESULT CALLBACK counting_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT) {
        ++dispatched.paints;
        PAINTSTRUCT paint;
        // BeginPaint and EndPaint mark the window's area as painted. Without them Windows would go
        // on producing WM_PAINT, and the count would not stay at one.
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_USER) ++dispatched.others;
    return DefWindowProcW(window, message, wparam, lparam);
}

TEST_F(RuntimeInterface, PeekMessagesDispatchesOnlyPaint) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = counting_procedure;
    window_class.lpszClassName = u"PaintCounter";
    RegisterClassW(&window_class);
    const HWND window = CreateWindowExW(0, u"PaintCounter", u"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                                        nullptr, nullptr, nullptr, nullptr);
    // Handles what creating the visible window left waiting, its first paint included, before the
    // counters are cleared. Afterwards only the paint and the WM_USER message made below are
    // pending.
    win32::user::pump();
    dispatched = {};
    InvalidateRect(window, nullptr, TRUE);
    PostMessageW(window, WM_USER, 0, 0);

    EXPECT_EQ(loomrun_peek_messages(), 0);
    EXPECT_EQ(dispatched.paints, 1);
    EXPECT_EQ(dispatched.others, 0);
    MSG left;
    EXPECT_TRUE(PeekMessageW(&left, window, WM_USER, WM_USER, PM_REMOVE)) << "other messages stay queued";
    DestroyWindow(window);
}

// A class without the two attributes that forms write.
struct Bare : corerun::Object {
    bool closed = false;
};

TEST_F(RuntimeInterface, ClassWithoutFormAttributesIsServedWithoutWrites) {
    // The static makes the class registration run once per process, even if the test is repeated.
    static const bool registered = [] {
        corerun::define<Bare>("BARE").routine("dismiss", [](Bare& bare) {
            // The flag shows that picking File/Cancel reached this routine. The routine then has
            // to close the form itself, or the modal display below would not return.
            bare.closed = true;
            loomrun_close_form(get_jni_table(0), corerun::handle_of(bare), 0);
        });
        return true;
    }();
    (void)registered;
    const std::string bare_base = folder.path("bare.vlf");
    ASSERT_TRUE(write_order_base(bare_base, {.class_name = "BARE"}));
    loomrun_add_res_file(env, bare_base.c_str());
    Bare bare;
    win32::user::pick_menu("File/Cancel");

    // The recording covers just the display, so a call in it whose name starts with Set would be
    // an attempt to write an attribute that Bare does not have.
    corerun::start_recording();
    EXPECT_FALSE(loomrun_display_form(env, corerun::handle_of(bare), "BARE", 1));
    const std::vector<std::string> calls = corerun::stop_recording();
    EXPECT_TRUE(bare.closed);
    EXPECT_THAT(calls, Not(::testing::Contains(StartsWith("Set"))));
    EXPECT_THAT(box_texts(), IsEmpty());
    loomrun_remove_res_file(env, bare_base.c_str());
}

TEST_F(RuntimeInterface, JavaDisplayRegistersClassNamedBasesOnce) {
    const std::filesystem::path previous_folder = std::filesystem::current_path();
    // The class-named base is registered as plain "ORDER.vlf", relative to the current folder, so
    // the test moves into its own folder and moves back at the end.
    std::filesystem::current_path(folder.path(""));
    ASSERT_TRUE(write_order_base("ORDER.vlf", {}));
    // The Java strings made below are local references; the frame collects them, and PopLocalFrame
    // at the end releases them together.
    ASSERT_EQ(env->PushLocalFrame(16), 0);
    const jstring order_class = env->NewStringUTF("ORDER");

    // In the name of a native, "_1" stands for an underscore, so this is Java's display_only. It
    // returns with the form still open, which is why the form can be cancelled by a call further
    // down.
    Java_ox_vl_VLruntime_display_1only(env, nullptr, object, order_class, 1);
    const CResourceLibrary& library = *loomrun_resource_library();
    const CResourceLibraryEntry* named = library.Find("ORDER.vlf");
    ASSERT_NE(named, nullptr);
    EXPECT_TRUE(named->removable()) << "a modeless display reports a missing class-named base";
    EXPECT_EQ(library.Find("ORDER.vlx"), nullptr) << "a missing default base is skipped";
    Java_ox_vl_VLruntime_rt_1cancel(env, nullptr, object);
    // Cancelling only closes the form; the object is deleted here, and only then is there no root
    // form left.
    CLOOMRUN_Form::DeleteClosedForms();
    EXPECT_EQ(loomrun_root_form(), nullptr) << "the modeless form was closed and deleted";
    // The capitals differ from the registered name on purpose, as removal ignores them.
    Java_ox_vl_VLruntime_rt_1removeResourceFile(env, nullptr, env->NewStringUTF("order.VLF"));
    EXPECT_EQ(library.Find("ORDER.vlf"), nullptr);

    // This display is modal and so needs a queued close. Its ORDER form can come only from the
    // fixture's base, since the class-named one has just been removed.
    win32::user::close();
    EXPECT_FALSE(Java_ox_vl_VLruntime_display(env, nullptr, object, order_class, 1));
    EXPECT_EQ(library.Find("ORDER.vlf"), nullptr) << "only the first display registers the class-named bases";
    EXPECT_THAT(box_texts(), IsEmpty());
    env->PopLocalFrame(nullptr);
    std::filesystem::current_path(previous_folder);
}

TEST_F(RuntimeInterface, EmptyBaseListEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, so the base removed there is still registered in the
    // parent for the fixture's destructor. In the pattern, the four backslashes before n match a
    // backslash and an n written out, because the line breaks of the box's text are printed in
    // that form.
    EXPECT_EXIT(
        {
            loomrun_remove_res_file(env, base_path.c_str());
            // Without a failure handler the box is written to the error stream.
            win32::user::start_test(nullptr);
            win32::user::answer_box("OK");
            display();
        },
        ::testing::ExitedWithCode(255),
        "box \"Viewloom reported Error\" 0x[0-9a-f]+: Resource files list is empty!\\\\n\\\\nHint: Use "
        "\"-=\" option or \"add_resource_file\" feature to specify working resource file\\. -> OK");
}

}  // namespace
