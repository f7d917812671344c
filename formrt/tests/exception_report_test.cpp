/*
 * Checks the texts that the exception classes compose and how Report() presents them. Descriptions
 * and routine failures of a Java host end in a plain OK box. For an Eiffel host the box asks, and
 * YES leads to a file choice and then to a dialog listing the lines of that file. Answers, file
 * choices and clicks are queued before Report(), because it returns only when its boxes and
 * dialogs are done.
 */
#include "list_lines.h"
#include "testing/scripted_user.h"
#include "while_open.h"

#include "loomrun/JavaXCP.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "text/utf.h"

#include <corerun/corerun.hpp>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

class ExceptionReports : public ScriptedUser {
protected:
    ExceptionReports() {
        // The captions are compared in English, and an LC_ variable left set would override the
        // LANG given here.
        environment.unset_prefixed("LC_");
        environment.set("LANG", "C.UTF-8");
    }

    ScopedEnvironment environment;
};

TEST_F(ExceptionReports, NullTextsAskTheUserAndCountAsEmpty) {
    // One answer for each of the four objects below. The routine failure gets a null environment
    // as well as a null class name, yet only four boxes appear in all.
    for (int box = 0; box < 4; ++box) win32::user::answer_box("NO");

    CDescriptionException description(nullptr);
    CClassException class_failure("class not found ", nullptr);
    CFeatureException feature_failure("Parameter missed", nullptr);
    CRoutineCallException routine_failure(nullptr, nullptr, "next");

    EXPECT_STREQ(description.GetText(), "");
    // Separators are written even when a name is missing, so the line break and the dot remain in
    // these texts.
    EXPECT_STREQ(class_failure.GetText(), "class not found \n");
    EXPECT_STREQ(feature_failure.GetText(), "Parameter missed\n.");
    EXPECT_STREQ(routine_failure.GetText(), ".next");
    EXPECT_THAT(box_texts(), ElementsAre(StartsWith("VL Run-time Assertion Failed: File JavaXCP, Line "),
                                         StartsWith("VL Run-time Assertion Failed: File JavaXCP, Line "),
                                         StartsWith("VL Run-time Assertion Failed: File JavaXCP, Line "),
                                         StartsWith("VL Run-time Assertion Failed: File JavaXCP, Line ")));
}

TEST_F(ExceptionReports, DescriptionsReportInAnOkBox) {
    win32::user::answer_box("OK");

    CFeatureException("field not found ", "CUSTOMER", "count").Report();

    const auto boxes = win32::user::boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Unhandled exception");
    EXPECT_EQ(boxes[0].text, "field not found \nCUSTOMER.count");
    EXPECT_EQ(boxes[0].flags, 0x12010u);
}

jint JNICALL java_version(JNIEnv*) { return JNI_VERSION_1_8; }

TEST_F(ExceptionReports, RoutineFailureOfAJavaHostReportsInAnOkBox) {
    JNINativeInterface_ functions = *get_jni_table(0)->functions;
    // The reported version is what makes the host count as Java. Just this entry is replaced, in a
    // copy of the table.
    functions.GetVersion = java_version;
    JNIEnv java{&functions};
    win32::user::answer_box("OK");

    CRoutineCallException(&java, "PAGE", "next").Report();

    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_EQ(win32::user::boxes()[0].text, "PAGE.next");
    EXPECT_EQ(win32::user::boxes()[0].flags, 0x12010u);
}

TEST_F(ExceptionReports, RoutineFailureOfAnEiffelHostAsksBeforeShowingTheExceptionFile) {
    win32::user::answer_box("NO");

    // The unchanged table counts as an Eiffel host. After NO the report ends, so the question
    // stays the only box.
    CRoutineCallException(get_jni_table(0), "PAGE", "next").Report();

    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_EQ(win32::user::boxes()[0].caption, "Unhandled exception");
    EXPECT_EQ(win32::user::boxes()[0].text, "PAGE.next");
    EXPECT_EQ(win32::user::boxes()[0].flags, 0x12014u);
}

TEST_F(ExceptionReports, YesListsTheExceptionFileTheUserPicks) {
    TempFolder folder;
    // Covers both kinds of line end, an empty line, and a last line without an end. The 300
    // characters are longer than one list entry holds and are split into 254 and 46.
    folder.write("run.xcp", "first\r\n" + std::string(300, 'x') + "\n\nlast");
    win32::user::answer_box("YES");
    win32::user::choose_file(folder.path("run.xcp"));
    std::vector<std::string> listed;
    std::string caption;
    // The dialog blocks Report() while it is open, so the look at its contents is arranged
    // beforehand and runs in between; the queued click on OK then closes it.
    look_while_open([&] {
        char16_t text[64] = {};
        GetWindowTextW(GetActiveWindow(), text, 64);
        caption = text::utf16_to_utf8(text);
        listed = list_lines(GetDlgItem(GetActiveWindow(), 1002));
    });
    win32::user::click("OK");

    CRoutineCallException(get_jni_table(0), "PAGE", "next").Report();

    EXPECT_EQ(caption, "Exception information");
    EXPECT_THAT(listed, ElementsAre("first", std::string(254, 'x'), std::string(46, 'x'), "", "last"));
    const auto boxes = win32::user::boxes();
    // The file choice is recorded as a box too, after the question; the list dialog is not.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].caption, "Open xcp file");
    EXPECT_THAT(boxes[1].text, HasSubstr("\nfilter: Exception files (*.xcp)|*.xcp\n"));
    EXPECT_THAT(boxes[1].text, HasSubstr("\nextension: xcp"));
    EXPECT_EQ(boxes[1].flags, 0x804u);
}

TEST_F(ExceptionReports, FileThatCannotBeReadLeavesTheListEmpty) {
    TempFolder folder;
    win32::user::answer_box("YES");
    win32::user::choose_file(folder.path("missing.xcp"));
    // Starts with an entry of its own, so an empty result proves that the dialog did open and its
    // list was read.
    std::vector<std::string> listed{"not looked at"};
    look_while_open([&] { listed = list_lines(GetDlgItem(GetActiveWindow(), 1002)); });
    win32::user::click("OK");

    CRoutineCallException(get_jni_table(0), "PAGE", "next").Report();

    EXPECT_THAT(listed, IsEmpty());
}

}  // namespace
