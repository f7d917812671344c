/*
 * Runs the widgethost program with arguments and a script, and compares the line it prints about
 * the person with the expected one. One long test edits the fields through the form, a table of
 * cases covers the keys and buttons that close it, and the last test covers a refused argument.
 * Each test has its own temporary folder, where the run leaves person.txt and, if asked, its
 * snapshot.
 */
#include "testing/program_run.h"

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/png_image.h"

#include <windows.h>

#include <string>
#include <vector>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class WidgetHost : public ::testing::Test {
protected:
    // The arguments go unquoted, so "name=Cy age=7" reaches the program as two.
    ScriptedRun run(const std::string& script, const std::string& arguments = "") const {
        return run_scripted(folder.path(""), "'" + qn::testing::build_path(WIDGETHOST) + "' " + arguments, script);
    }

    TempFolder folder;
};

// The window size of a captioned popup whose client area is the person form's.
SIZE person_window_size() {
    // The form has no menu bar, hence FALSE; the frame and caption come on top of 440 by 330.
    RECT area{0, 0, 440, 330};
    AdjustWindowRect(&area, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE);
    return {area.right - area.left, area.bottom - area.top};
}

TEST_F(WidgetHost, EditsEveryKindOfValueAndKeepsWhatNobodyTouched) {
    ScopedEnvironment environment;
    environment.set("WIN32_SNAPSHOT_DIR", folder.path("").c_str());
    // Save is clicked twice, but the result has saves=1: the second click comes while the age is
    // 200, which the validation box turns down. The 42 typed afterwards lets the script go on.
    const ScriptedRun done = run("click \"Save\"\nkey Tab\ntype \"Bob\"\nadvance_clock 3400\nkey Tab\ntype \"200\"\n"
                                "click \"Save\"\nanswer_box OK\ntype \"42\"\nkey Tab\nclick \"Gold\"\nclick \"VIP\"\n"
                                "pick #109 \"high\"\nkey Tab\nkey Right\npick #111 \"More\"\nadvance_clock 3400\n"
                                "snapshot more\nclick \"OK\"\n");
    // height and mask are the start values, since the script leaves those fields alone. The Right
    // key takes volume from 30 to 31.
    const std::string result =
        "display=1 name=Bob age=42 height=1.7504 mask=-1 vip=1 level=3 kind=30 volume=31 page=1 saves=1";
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.output, ElementsAre("changed name=Bob", result));
    EXPECT_THAT(done.errors, Contains("box \"Validation Error\" 0x12010: Age 0-150 -> OK"));
    EXPECT_THAT(done.errors, Contains("beeps=1"));
    EXPECT_THAT(corerun_reports(done), IsEmpty());
    // The program opens person.txt by its bare name, so this also shows that it ran in the test's
    // folder.
    EXPECT_EQ(folder.read("person.txt"), result + "\n");
    const Png snapshot = read_png(folder.path("more.png"));
    const SIZE window = person_window_size();
    EXPECT_EQ(snapshot.width, window.cx);
    EXPECT_EQ(snapshot.height, window.cy);
}

// name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct PersonCase {
    const char* name;
    const char* arguments;
    const char* script;
    const char* output;
};

// GoogleTest finds this by its name and prints the case's name in a failure instead of the bytes
// of the struct.
void PrintTo(const PersonCase& person_case, std::ostream* os) { *os << person_case.name; }

class WidgetHostKeys : public WidgetHost, public ::testing::WithParamInterface<PersonCase> {};

TEST_P(WidgetHostKeys, ArgumentsSetTheStartAndEnterOrEscapePressTheButtons) {
    const ScriptedRun done = run(GetParam().script, GetParam().arguments);
    EXPECT_EQ(done.status, 0);
    // One matcher means exactly one line of output.
    EXPECT_THAT(done.output, ElementsAre(GetParam().output));
    EXPECT_THAT(done.boxes, IsEmpty());
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

// EnterConfirms passes no arguments and so shows the start values. Arguments survive a cancel:
// CancelButton still prints height=2.5 and page=1, and display=0 is what tells it from a confirmed
// form.
const PersonCase person_cases[] = {
    {"EscapeCancels", "name=Cy age=7", "key Esc\n",
     "display=0 name=Cy age=7 height=1.7504 mask=-1 vip=0 level=2 kind=20 volume=30 page=0 saves=0"},
    {"EnterConfirms", "", "key Enter\n",
     "display=1 name=Ann age=41 height=1.7504 mask=-1 vip=0 level=2 kind=20 volume=30 page=0 saves=0"},
    {"CancelButton", "height=2.5 page=1 vip=true", "click \"Cancel\"\n",
     "display=0 name=Ann age=41 height=2.5 mask=-1 vip=1 level=2 kind=20 volume=30 page=1 saves=0"},
};

INSTANTIATE_TEST_SUITE_P(Keys, WidgetHostKeys, ::testing::ValuesIn(person_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetHost, UnknownArgumentIsRefused) {
    // The host stops at the first argument it cannot set, before it shows the form, so no script
    // is needed.
    const ScriptedRun done = run("", "colour=red");
    EXPECT_EQ(done.status, 2);
    EXPECT_THAT(done.errors, ElementsAre("widgethost: no such attribute or value: colour=red"));
    EXPECT_THAT(done.output, IsEmpty());
}

}  // namespace
