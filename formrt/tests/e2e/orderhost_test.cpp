/*
 * Runs the built order host as a separate program, feeds it a script of user steps and checks what
 * came out. The fixture gives each test a fresh folder and one way to start the program; the
 * parameterized suite covers ordinary endings by the single line printed, and the other tests look
 * at message boxes, the error stream, the corerun log and the folder's contents. Status 0 is a
 * normal return, 255 an end by the runtime and 3 an error in the script.
 */
#include "testing/program_run.h"

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// The name becomes the suffix of the test's name, so it must be unique and hold only letters and
// digits. The output is the whole line expected, not a part of it.
struct OrderCase {
    const char* name;
    const char* script;
    const char* output;
};

// GoogleTest finds this by argument lookup; without it a failing case would be shown as the raw
// bytes of the struct.
void PrintTo(const OrderCase& order_case, std::ostream* os) { *os << order_case.name; }

class OrderHost : public ::testing::Test {
protected:
    ScriptedRun run(const std::string& script, const std::string& arguments = "") const {
        // Only the program's path is quoted. The arguments stay bare so that "ORDER.X 3" arrives
        // as two of them, class and form number.
        return run_scripted(folder.path(""), std::string("'") + qn::testing::build_path(ORDERHOST) + "' " + arguments, script);
    }

    TempFolder folder;
};

class OrderHostScript : public OrderHost, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderHostScript, UserEndsTheFormAndTheOrderShowsIt) {
    const ScriptedRun done = run(GetParam().script);
    EXPECT_EQ(done.status, 0);
    // One matcher in ElementsAre also demands exactly one line, so extra output fails the case.
    EXPECT_THAT(done.output, ElementsAre(GetParam().output));
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

// The first case must stay first, because the beep test reuses its script by index. Its first
// click is refused with a box, File/Ready lifts the refusal, and the second click accepts.
const OrderCase order_cases[] = {
    {"ClickBeforeReady", "click @100,50\nanswer_box OK\npick_menu \"File/Ready\"\nclick @100,50\n",
     "display=1 accepted=1 saves=0 sysid=set"},
    {"SaveTwiceThenEscape", "key Ctrl+S\nkey Ctrl+S\nkey Esc\n", "display=0 accepted=0 saves=2 sysid=set"},
    {"CloseBox", "close\n", "display=0 accepted=1 saves=0 sysid=unset"},
    {"MenuCancel", "pick_menu \"File/Cancel\"\n", "display=0 accepted=0 saves=0 sysid=set"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, OrderHostScript, ::testing::ValuesIn(order_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderHost, RefusedAcceptBeepsAndShowsTheValidationText) {
    const ScriptedRun done = run(order_cases[0].script);
    // An ASSERT, since the lines below index the first box and must not run when there is none.
    ASSERT_EQ(done.boxes.size(), 1u);
    EXPECT_EQ(done.boxes[0].caption, "Validation Error");
    EXPECT_EQ(done.boxes[0].text, "Not ready");
    EXPECT_THAT(done.errors, Contains("beeps=1"));
}

TEST_F(OrderHost, CloseBoxWritesNoAcceptFlag) {
    run("close\n");
    const std::string log = folder.read("corerun.log");
    // Shows that the log was really recorded; an empty log would pass the negative check that
    // follows.
    EXPECT_THAT(log, HasSubstr("NewGlobalRef"));
    // The printed accepted=1 cannot tell an untouched flag from one written as true, so the log is
    // searched for the attribute's name.
    EXPECT_THAT(log, Not(HasSubstr("data_was_accepted")));
}

TEST_F(OrderHost, AbortHotkeyEndsTheProgram) {
    const ScriptedRun done = run("key Ctrl+Alt+Shift+Break\nanswer_box YES\n");
    EXPECT_EQ(done.status, 255);
    ASSERT_EQ(done.boxes.size(), 1u);
    // The doubled backslashes expect a literal backslash and n in the reported text, not line
    // breaks. Only the start is compared because a file position follows.
    EXPECT_THAT(done.boxes[0].text, StartsWith("Abort application hotkey was pressed. \\n\\n(File "));
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

// The box ends the program at once, and the step after it never runs.
TEST_F(OrderHost, StepsLeftWhenABoxEndsTheProgramAreAScriptError) {
    const ScriptedRun done = run("key Ctrl+Alt+Shift+Break\nanswer_box YES\nkey Esc\n");
    EXPECT_EQ(done.status, 3);
    EXPECT_THAT(done.errors, Contains("win32: script line 3: the program ended with 1 step left, the first: key Esc"));
}

TEST_F(OrderHost, MissingFormEndsTheProgram) {
    const ScriptedRun done = run("answer_box OK\n", "ORDER.X 3");
    EXPECT_EQ(done.status, 255);
    ASSERT_EQ(done.boxes.size(), 1u);
    EXPECT_EQ(done.boxes[0].caption, "Viewloom reported Error");
    // The dot of the argument ORDER.X comes back as a slash in the message.
    EXPECT_EQ(done.boxes[0].text, "Form# 3 of the class \"ORDER/X\" is not found.");
    EXPECT_THAT(done.output, IsEmpty());
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

// The form base goes into a folder of the program's own in TMPDIR, removed however the program
// ends; the folder it starts in keeps only what the test put there.
TEST_F(OrderHost, FormBaseGoesToATemporaryFolderThatIsRemoved) {
    std::filesystem::create_directory(folder.path("tmp"));
    ScopedEnvironment environment;
    environment.set("TMPDIR", folder.path("tmp").c_str());
    const struct {
        const char* how;
        const char* script;
        const char* arguments;
        int status;
    } cases[] = {
        {"returning", "key Esc\n", "", 0},
        {"ended by the runtime", "answer_box OK\n", "ORDER.X 3", 255},
    };
    // Both runs share one folder, so anything the first leaves behind also fails the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(run(c.script, c.arguments).status, c.status);
        EXPECT_THAT(folder.entries(), ElementsAre("corerun.log", "tmp", "user.script"));
        EXPECT_TRUE(std::filesystem::is_empty(folder.path("tmp")));
    }
}

// The script is checked whole when the program starts: a bad line ends the run before the
// program writes its form base or shows anything.
TEST_F(OrderHost, BadScriptLineEndsTheRunBeforeTheProgramActs) {
    // Only the fifth line is wrong. The four good steps before it would have shown a box, had they
    // been played.
    const ScriptedRun done = run("click @100,50\nanswer_box OK\npick_menu \"File/Ready\"\nkey Esc\nclik \"OK\"\n");
    EXPECT_EQ(done.status, 3);
    EXPECT_THAT(done.errors, ElementsAre("win32: script line 5: unknown step 'clik'"));
    EXPECT_THAT(done.output, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder.path("order.vlf")));
}

}  // namespace
