/*
 * Checks the boxes shown for fatal errors and failed assertions: caption, text, flags and what
 * follows the answer. Where the answer ends the process, the box runs in a child process and is
 * judged by the line echoed on standard error and by the exit status. Where the answer is NO, the
 * call returns and the test reads the recorded boxes. Answers must be queued before the call that
 * shows the box.
 */
#include "testing/scripted_user.h"

#include "loomrun/error_boxes.h"
#include "loomrun/string_table.h"
#include "testing/scoped_environment.h"
#include "text/utf.h"

#include <windows.h>


using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Boxes that end the process are shown in a child, which ends without running exit handlers;
// without a failure handler the scripted user echoes each box on standard error as it is
// answered, line breaks as \n.
void echo_boxes() { win32::user::start_test(nullptr); }

class ErrorBoxes : public ScriptedUser {
protected:
    // LC_ variables take precedence over LANG, so they are removed first; otherwise the machine's
    // own settings would choose the language of the captions.
    ErrorBoxes() {
        environment.unset_prefixed("LC_");
        environment.set("LANG", "C.UTF-8");
    }

    ScopedEnvironment environment;
};

TEST_F(ErrorBoxes, FatalErrorEndsTheProcessWithStatus255) {
    // In this style the child starts the test program afresh and runs this test up to the
    // statement, so it does not depend on threads of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            echo_boxes();
            win32::user::answer_box("OK");
            fatal_error_box_detail("Error", "Main");
        },
        ::testing::ExitedWithCode(255), HasSubstr("box \"Viewloom reported Error\" 0x12010: Error (Main) -> OK"));
    // A quit is already pending when the box opens. It must neither close the box unanswered nor
    // turn the exit status into 3.
    EXPECT_EXIT(
        {
            echo_boxes();
            PostQuitMessage(3);
            win32::user::answer_box("OK");
            fatal_error_box("Disk full");
        },
        ::testing::ExitedWithCode(255), HasSubstr("box \"Viewloom reported Error\" 0x12010: Disk full -> OK"));
}

TEST_F(ErrorBoxes, AssertionAnsweredYesEndsTheProcessWithAGermanTitle) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child inherits this setting. Only the caption is German; the question in the box stays
    // English.
    environment.set("LANG", "de_DE.UTF-8");
    EXPECT_EXIT(
        {
            echo_boxes();
            win32::user::answer_box("YES");
            assertion_failed_text("VL_Validate not set", "Widgets", 711);
        },
        ::testing::ExitedWithCode(255),
        HasSubstr("box \"Annahme nicht erfüllt\" 0x12014: VL_Validate not set \\n\\n(File Widgets, Line 711)"
                  "\\n\\n\\nTerminate application (recommended) ? -> YES"));
}

TEST_F(ErrorBoxes, AssertionAnsweredNoGivesBackThePendingQuit) {
    PostQuitMessage(7);
    win32::user::answer_box("NO");

    // A pending quit would end the box's message loop, so it is set aside while the box is open
    // and posted again afterwards with its exit code, here 7.
    EXPECT_EQ(assertion_failed_text("VL_Validate not set", "Widgets", 711), IDNO);

    const auto boxes = win32::user::boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "VL Run-time Assertion Failed");
    EXPECT_EQ(boxes[0].text,
              "VL_Validate not set \n\n(File Widgets, Line 711)\n\n\nTerminate application (recommended) ?");
    EXPECT_EQ(boxes[0].flags, 0x12014u);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "one quit, not two";
}

TEST_F(ErrorBoxes, AssertionTextsNameTheirPlace) {
    for (int answer = 0; answer < 3; ++answer) win32::user::answer_box("NO");

    assertion_failed("Forms", 12);
    assertion_failed_text_arg("Unknown widget", "Grid", "Widgets", 90);
    assertion_failed_text(nullptr, nullptr, 1);

    std::vector<std::string> texts;
    for (const win32::user::Box& box : win32::user::boxes()) texts.push_back(box.text);
    EXPECT_THAT(texts, ElementsAre("VL Run-time Assertion Failed: File Forms, Line 12\n\n\nTerminate application "
                                   "(recommended) ?",
                                   "Unknown widget \"Grid\"\n\n(File Widgets, Line 90)\n\n\nTerminate application "
                                   "(recommended) ?",
                                   " \n\n(File , Line 1)\n\n\nTerminate application (recommended) ?"));
}

TEST_F(ErrorBoxes, LongTextIsCutTo255Characters) {
    win32::user::answer_box("NO");
    // The limit covers the composed text, not just the message: 300 characters use it up, so
    // neither the place nor the question is left in the box.
    const std::string message(300, 'm');

    assertion_failed_text(message.c_str(), "Widgets", 1);

    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_EQ(win32::user::boxes()[0].text, std::string(255, 'm'));
}

TEST_F(ErrorBoxes, StringTableGivesTheEnglishTexts) {
    EXPECT_EQ(text::utf16_to_utf8(loomrun_window_menu_text()), "&Window");
    EXPECT_EQ(text::utf16_to_utf8(loomrun_validation_caption()), "Validation Error");
    EXPECT_EQ(text::utf16_to_utf8(loomrun_assertion_title()), "VL Run-time Assertion Failed");
}

}  // namespace
