/*
 * Runs the shelfhost program once per test with a script of mouse, key and menu steps, then checks
 * its exit status and the lines it printed and, where they matter, message boxes and PNG
 * snapshots. The fixture gives a test one temporary folder, which is handed to the run and also
 * serves as the snapshot folder. A test that reads a snapshot has to set WIN32_SNAPSHOT_DIR to
 * that folder before the run starts. Positions in the scripts count from the form's client area,
 * while snapshots show the whole window with its frame.
 */
#include "testing/program_run.h"

#include "testing/png_image.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF yellow = RGB(255, 255, 0);

class ShelfHost : public ::testing::Test {
protected:
    // The form goes unquoted behind the quoted path, so an empty string adds no argument and the
    // host shows form 1.
    ScriptedRun run(const std::string& form, const std::string& script) const {
        return run_scripted(folder.path(""), "'" + qn::testing::build_path(SHELFHOST) + "' " + form, script);
    }

    Png snapshot(const std::string& name) const { return read_png(folder.path(name + ".png")); }

    TempFolder folder;
};

// Black text may be smoothed at its edges, so each channel has a limit instead of having to be 0;
// yellow fails on its red of 255.
bool dark(COLORREF colour) { return GetRValue(colour) < 96 && GetGValue(colour) < 96 && GetBValue(colour) < 96; }

// Where a popup's client area begins in the snapshot of its window, with its menu bar or not.
POINT client_origin(bool menu) {
    // AdjustWindowRect grows a client rectangle to its window, which moves left and top below 0. A
    // result of left -3 and top -22 means that the client area begins at (3,22) of the window.
    RECT area{0, 0, 100, 100};
    AdjustWindowRect(&area, WS_POPUP | WS_CAPTION | WS_SYSMENU, menu ? TRUE : FALSE);
    return {-area.left, -area.top};
}

TEST_F(ShelfHost, DragsTheItemOverTheTargetsAndDropsItOnTheAcceptingOne) {
    ScopedEnvironment environment;
    environment.set("WIN32_SNAPSHOT_DIR", folder.path("").c_str());
    // The move to 160 enters the accepting target and 161 is "over" it; 250 leaves it for the
    // locked one, where the cursor is "no". The move to 162 goes back, so that the release drops
    // the item on a target that takes it.
    const ScriptedRun done = run("", "mouse down @20,20\nmouse move @21,20\nmouse move @26,20\nmouse move @160,30\n"
                                    "mouse move @161,30\nsnapshot dragging\nmouse move @250,30\n"
                                    "mouse move @162,30\nmouse up\nsnapshot after\nclick \"Take\"\nkey Esc\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.output,
                ElementsAre("started", "entered_source", "entered", "cursor=arrow", "over", "cursor=arrow", "left",
                            "entered_locked", "cursor=no", "entered", "cursor=arrow", "take apple", "take void",
                            "display=0"))
        << "a drag from the first move on would enter the source at once; the drop passes the item, the "
           "button after the drag passes nothing";
    EXPECT_THAT(corerun_reports(done), IsEmpty());

    const Png dragging = snapshot("dragging");
    const Png after = snapshot("after");
    // The loop reads both pictures at the same x and y, so it must not start when their sizes
    // differ.
    ASSERT_GT(dragging.width, 0);
    ASSERT_EQ(dragging.width, after.width);
    ASSERT_EQ(dragging.height, after.height);
    // Starts inside out, with left and top past the picture and right and bottom at -1, so that
    // the first differing pixel sets all four edges.
    RECT changed{dragging.width, dragging.height, -1, -1};
    int count = 0;
    bool black_seen = false;
    for (int y = 0; y < dragging.height; ++y) {
        for (int x = 0; x < dragging.width; ++x) {
            if (dragging.at(x, y) == after.at(x, y)) continue;
            ++count;
            black_seen = black_seen || dragging.at(x, y) == black;
            changed = {std::min<LONG>(changed.left, x), std::min<LONG>(changed.top, y),
                       std::max<LONG>(changed.right, x), std::max<LONG>(changed.bottom, y)};
        }
    }
    EXPECT_GT(count, 0);
    // A picture drawn with all its pixels could change 24 * 24 = 576 of them; staying below that
    // shows that some let the form through.
    EXPECT_LT(count, 24 * 24) << "the image's green stays transparent";
    // Right and bottom are the last changed pixels themselves, hence the + 1.
    EXPECT_LE(changed.right - changed.left + 1, 24);
    EXPECT_LE(changed.bottom - changed.top + 1, 24);
    EXPECT_TRUE(black_seen);
}

TEST_F(ShelfHost, SplitterSeparatorDraggedToTheRightWidensTheFirstColumn) {
    // The grid lies at 10, so the press at 162 is 152 within it, the right edge of the first
    // column (2 + 150) where the separator begins. The report is picked before and after the drag
    // to print both layouts.
    const ScriptedRun done = run("2", "pick_menu \"Test/Report\"\nmouse down @162,60\nmouse move @211,60\nmouse up\n"
                                     "pick_menu \"Test/Report\"\nkey Esc\n");
    EXPECT_EQ(done.status, 0);
    // What the first column gains the second loses: 150 + 241 and 198 + 193 are both 391, and the
    // gap between them stays 5.
    EXPECT_THAT(done.output, ElementsAre("#100 10,10 400x200", "#100/100 2,2 150x196", "#100/101 157,2 241x196",
                                         "#100 10,10 400x200", "#100/100 2,2 198x196", "#100/101 205,2 193x196",
                                         "display=0"));
    EXPECT_THAT(done.boxes, IsEmpty());
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

TEST_F(ShelfHost, CanvasDrawsItselfUntilItDeclinesAndThenShowsTheDefaultPicture) {
    ScopedEnvironment environment;
    environment.set("WIN32_SNAPSHOT_DIR", folder.path("").c_str());
    const ScriptedRun done =
        run("3", "snapshot c1\nclick @30,30\npick_menu \"Test/Toggle\"\nsnapshot c2\nkey Esc\n");
    EXPECT_EQ(done.status, 0);
    ASSERT_GE(done.output.size(), 3u);
    // The high word is the height and the low word the width: 0x28 is 40 and 0x78 is 120. In the
    // move, 0x14 is y 20 and 0x0a is x 10.
    EXPECT_EQ(done.output[0], "canvas size 0x00280078 hwnd=set");
    EXPECT_EQ(done.output[1], "canvas move 0x0014000a");
    EXPECT_EQ(done.output.back(), "display=0");
    // The click at (30,30) reaches the canvas relative to its corner (10,20), as x 20 (0x14) and y
    // 10 (0x0a). It is searched for in the whole output because the number of paint lines before
    // it is left open.
    const auto down = std::find(done.output.begin(), done.output.end(), "canvas down 0x000a0014");
    EXPECT_NE(down, done.output.end());
    EXPECT_THAT(corerun_reports(done), IsEmpty());

    // The canvas lies at (10,20) of the client area, 120 by 40.
    const POINT origin = client_origin(true);
    // Right and bottom are exclusive: 10 + 120 and 20 + 40.
    const RECT canvas{origin.x + 10, origin.y + 20, origin.x + 130, origin.y + 60};
    const Png drawn = snapshot("c1");
    const Png declined = snapshot("c2");
    ASSERT_GE(drawn.width, canvas.right);
    const int middle = (canvas.top + canvas.bottom) / 2;
    int dark_pixels = 0;
    int yellow_pixels = 0;
    for (int y = canvas.top; y < canvas.bottom; ++y) {
        for (int x = canvas.left; x < canvas.right; ++x) {
            EXPECT_EQ(drawn.at(x, y), blue) << x << "," << y;
            const COLORREF pixel = declined.at(x, y);
            if (pixel == yellow) {
                ++yellow_pixels;
            } else {
                // The text is written on the device context's own background, in the top lines.
                EXPECT_LT(y, middle) << x << "," << y;
                if (dark(pixel)) ++dark_pixels;
            }
        }
    }
    EXPECT_GT(dark_pixels, 0) << "DisplayableObject is written";
    // 120 * 20 is the lower half alone, so the count has to include yellow pixels beside the text
    // too.
    EXPECT_GT(yellow_pixels, 120 * 20) << "the lower half and the sides stay yellow";
}

TEST_F(ShelfHost, EdgeFormReportsBadCellsAndAVoidCanvasAndShowsTheRest) {
    // The three answers are for the boxes checked below, in that order; the report can be picked
    // once they are gone.
    const ScriptedRun done =
        run("4", "answer_box NO\nanswer_box NO\nanswer_box OK\npick_menu \"Test/Report\"\nkey Esc\n");
    EXPECT_EQ(done.status, 0);
    // The 208 wide grid has 204 inside its margins of 2: 199 for the first column, 5 for the
    // separator and 0 for the second.
    EXPECT_THAT(done.output, ElementsAre("#100 10,10 208x100", "#100/100 2,2 199x96", "#100/101 206,2 0x96",
                                         "#100/102 20,60 40x20", "#100/103 60,60 40x20", "display=0"))
        << "a second column that cannot reach its minimum gives its room to the first; the cell outside and "
           "the occupied one keep their edits where these were made; the unknown sign takes no id; the void "
           "canvas makes no window";
    // Stops the test here when a box is lacking, since the lines below index all three.
    ASSERT_EQ(done.boxes.size(), 3u);
    EXPECT_THAT(done.boxes[0].text, StartsWith("OpenForm: Unknown child control 99"));
    EXPECT_THAT(done.boxes[1].text, StartsWith("Object associated with DisplayableObject widget cannot be Void"));
    EXPECT_THAT(done.boxes[1].text, HasSubstr("File DisplObj, Line 107"));
    EXPECT_EQ(done.boxes[2].caption, "Error getting properties");
    EXPECT_EQ(done.boxes[2].text, "DisplayableObject");
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

TEST_F(ShelfHost, RefusesAFormArgumentThatIsNoNumber) {
    // The host refuses the argument before it makes a window, so the script can be empty.
    const ScriptedRun done = run("second", "");
    EXPECT_EQ(done.status, 2);
    EXPECT_THAT(done.errors, ElementsAre("usage: shelfhost [form number]"));
    EXPECT_THAT(done.output, IsEmpty());
}

}  // namespace
