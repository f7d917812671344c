/*
 * Runs the pagehost program as a child process, feeding it a script of user actions and checking
 * its exit status, standard output, error lines and message boxes. Each test gets a fresh folder
 * from the fixture, which is also the child's working directory and the place its snapshots go.
 * The scripts name menu items, which lead through the form to DEMO_PAGE's routines, and the
 * printed lines come back in the order of the picks.
 */
#include "testing/program_run.h"

#include "testing/png_image.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr COLORREF yellow = RGB(255, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);

// pagehost in a folder holding a.sql and sub/, the folder its dialogs start in.
class PageHost : public ::testing::Test {
protected:
    PageHost() {
        folder.write("a.sql", "select 1;\n");
        std::filesystem::create_directory(folder.path("sub"));
        environment.set("WIN32_SNAPSHOT_DIR", folder.path("").c_str());
    }

    ScriptedRun run(const std::string& arguments, const std::string& script) const {
        return run_scripted(folder.path(""), "'" + qn::testing::build_path(PAGEHOST) + "' " + arguments, script);
    }

    TempFolder folder;
    // Expected paths are built from the canonical folder path. It is initialized from folder, so
    // it must stay declared after it.
    const std::string t = std::filesystem::canonical(folder.path("")).string();
    ScopedEnvironment environment;
};

TEST_F(PageHost, AnswersEachDialogAndAcceptsThePage) {
    // Each menu pick is followed by the answer to the dialog it opens, so the two have to stay
    // paired. The snapshot comes first, while no dialog is open yet.
    const ScriptedRun done =
        run("", "snapshot page\npick_menu \"File/Open...\"\nchoose_file \"a.sql\"\npick_menu \"File/Save...\"\n"
                "choose_file \"report\"\npick_menu \"File/Folder...\"\nchoose_folder \"" + t +
                    "/sub\"\npick_menu \"File/Ask\"\nanswer_box NO\npick_menu \"File/Next\"\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.output, ElementsAre("open=" + t + "/a.sql", "save=" + t + "/report.sql", "folder=" + t + "/sub",
                                         "ask=false", "accepted=true area=10,10,120,80 hwnd=set"))
        << "the save dialog adds the pattern's extension to a bare name";
    const std::string filter = "SQL Query Files (*.sql)|*.sql|All files (*.*)|*.*";
    EXPECT_THAT(done.errors, Contains("open-file dialog \"Open SQL script\" 0x1814: folder: " + t + "; filter: " +
                                      filter + "; extension: *.sql -> " + t + "/a.sql"));
    EXPECT_THAT(done.errors, Contains("box \"Demo\" 0x12024: Proceed? -> NO"));
    EXPECT_THAT(corerun_reports(done), IsEmpty());

    // The picture lies at (10,10) of the page's client area, below its caption and menu bar,
    // and has no border; its bitmap at (4,4) is blue inside a magenta border, left out.
    RECT frame{0, 0, 100, 100};
    AdjustWindowRect(&frame, WS_POPUP | WS_CAPTION | WS_SYSMENU, TRUE);
    // AdjustWindowRect moves left and top below zero by the size of the frame, caption and menu,
    // so subtracting them turns client coordinates into snapshot ones: with a left of -3, x would
    // be 13.
    const int x = 10 - frame.left;
    const int y = 10 - frame.top;
    const Png page = read_png(folder.path("page.png"));
    ASSERT_GT(page.width, x + 40);
    ASSERT_GT(page.height, y + 40);
    // The 8-pixel bitmap covers 4 to 11 in both directions. Its border, at 4 and 11, lets the
    // yellow background through, and the blue runs from 5 to 10.
    EXPECT_EQ(page.at(x + 4, y + 4), yellow);
    EXPECT_EQ(page.at(x + 5, y + 5), blue);
    EXPECT_EQ(page.at(x + 10, y + 10), blue);
    EXPECT_EQ(page.at(x + 11, y + 11), yellow);
    EXPECT_EQ(page.at(x + 40, y + 40), yellow);
}

TEST_F(PageHost, CancelledDialogsGiveVoidAndQuitLeavesThePageNotAccepted) {
    const ScriptedRun done = run("", "pick_menu \"File/Open...\"\nchoose_file\npick_menu \"File/Save...\"\nchoose_file\n"
                                    "pick_menu \"File/Folder...\"\nchoose_folder\npick_menu \"File/Ask\"\n"
                                    "answer_box YES\npick_menu \"File/Quit\"\n");
    // The status is 0 here too: main returns 0 whether or not the page was accepted, and only the
    // printed accepted field tells the two apart.
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.output, ElementsAre("open=void", "save=void", "folder=void", "ask=true",
                                         "accepted=false area=10,10,120,80 hwnd=set"));
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

TEST_F(PageHost, AnExceptionRaisedInAHookIsDescribedByTheRuntimeAndThePageGoesOn) {
    // The click at (50,40) falls on the picture, whose hook raises. The menu pick after it proves
    // that the page still takes input.
    const ScriptedRun done = run("", "rclick @50,40\npick_menu \"File/Next\"\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.errors, Contains("host exception: VL_O_WIDGET.internal_handle_message: no menu on the picture"));
    EXPECT_THAT(done.output, ElementsAre("accepted=true area=10,10,120,80 hwnd=set"));
}

TEST_F(PageHost, AnUnknownFormEndsTheProgramAfterTheRuntimesBox) {
    const ScriptedRun done = run("7", "answer_box OK\n");
    EXPECT_EQ(done.status, 255);
    // The program ends inside display, so the line main prints afterwards never appears.
    EXPECT_THAT(done.output, IsEmpty());
    ASSERT_EQ(done.boxes.size(), 1u);
    EXPECT_EQ(done.boxes[0].caption, "Viewloom reported Error");
    EXPECT_EQ(done.boxes[0].text, "Form# 7 of the class \"DEMO_PAGE\" is not found.");
}

TEST_F(PageHost, RefusesAFormArgumentThatIsNoNumber) {
    const ScriptedRun done = run("seven", "");
    EXPECT_EQ(done.status, 2);
    EXPECT_THAT(done.errors, ElementsAre("usage: pagehost [form number]"));
    EXPECT_THAT(done.output, IsEmpty());
}

}  // namespace
