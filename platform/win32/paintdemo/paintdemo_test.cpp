/*
 * Runs the paint demo as a child process driven by a script, and checks its exit status, its
 * output and the PNG snapshots it leaves. Each test writes a small picture, and a script where it
 * needs one, into a temporary folder and sets the environment before the child starts, because the
 * child inherits it. Pixel checks add the client offset that the demo prints, since the snapshots
 * include the window frame. Script errors are expected as status 3 with a message that starts with
 * "win32:".
 */
#include <windows.h>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/png_image.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

namespace {

// 2 by 2, 24 bits: red, green on top, blue, white below; rows bottom first, padded to 4 bytes.
std::string four_colour_bmp() {
    std::string bytes = "BM";
    // Appends the low bytes of a value, least significant first: put(70, 4) gives 46 00 00 00 in
    // hex.
    auto put = [&](std::uint32_t value, int size) {
        for (int each = 0; each < size; ++each) bytes += static_cast<char>(value >> (8 * each) & 0xFF);
    };
    // The file size: 14 bytes of file header, 40 of info header and 16 of pixels. The 54 below is
    // where the pixels start.
    put(70, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(2, 4);
    put(2, 4);
    put(1, 2);
    put(24, 2);
    for (int each = 0; each < 6; ++each) put(0, 4);
    // Each pixel is blue, green, red, so 255, 0, 0 is blue. Two pixels take 6 bytes, and two zeros
    // pad the row to 8.
    const unsigned char rows[] = {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
    bytes.append(reinterpret_cast<const char*>(rows), sizeof rows);
    return bytes;
}

struct DemoRun {
    // Stays -1 when the demo could not be started or was ended by a signal, so it can't be
    // mistaken for an exit status.
    int status = -1;
    std::string output;
};

DemoRun run_demo(const std::string& picture) {
    DemoRun run;
    // Error output is merged into the pipe, so messages can be checked too. The quotes let the
    // path hold spaces, but not a single quote.
    FILE* pipe = popen((qn::testing::build_path(PAINTDEMO) + " '" + picture + "' 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // Waits for the child to end, so its snapshots are complete when the caller reads them.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(PaintDemo, SnapshotsShowTheSwatchButtonAndPicture) {
    TempFolder folder;
    folder.write("four.bmp", four_colour_bmp());
    folder.write("demo.script", "snapshot before\nclick \"Toggle\"\nsnapshot after\nkey Esc\n");
    ScopedEnvironment environment;
    environment.set("WIN32_SCRIPT", folder.path("demo.script").c_str());
    environment.set("WIN32_SNAPSHOT_DIR", folder.path("").c_str());

    const DemoRun run = run_demo(folder.path("four.bmp"));
    ASSERT_EQ(run.status, 0) << run.output;
    int dx = -1;
    int dy = -1;
    ASSERT_EQ(std::sscanf(run.output.c_str(), "client %d,%d", &dx, &dy), 2) << run.output;

    const Png before = read_png(folder.path("before.png"));
    const Png after = read_png(folder.path("after.png"));
    ASSERT_GT(before.width, 0);
    // The template's 120 by 80 dialog units are 240 by 160 pixels of client area inside the frame.
    EXPECT_EQ(before.width, 240 + 2 * dx);
    // The top offset includes the caption, while the bottom frame is as thick as the one at the
    // side, hence dx once more.
    EXPECT_EQ(before.height, 160 + dy + dx);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);

    // The swatch covers 20 to 59 in client pixels, so 30,30 lies well inside it.
    EXPECT_EQ(before.at(dx + 30, dy + 30), RGB(255, 0, 0));
    EXPECT_EQ(after.at(dx + 30, dy + 30), RGB(0, 0, 255));

    struct Square {
        int x, y;
        COLORREF colour;
    } squares[] = {{20, 80, RGB(255, 0, 0)}, {40, 80, RGB(0, 255, 0)}, {20, 100, RGB(0, 0, 255)}, {40, 100, RGB(255, 255, 255)}};
    for (const Square& square : squares) {
        for (int y = square.y; y < square.y + 20; ++y) {
            for (int x = square.x; x < square.x + 20; ++x) {
                ASSERT_EQ(before.at(dx + x, dy + y), square.colour) << x << "," << y;
            }
        }
    }
    // This point lies outside all three controls, where the bare dialog shows.
    EXPECT_EQ(before.at(dx + 200, dy + 140), GetSysColor(COLOR_BTNFACE));

    // The button covers 80 to 179 across and 20 to 47 down. The part counted stays clear of its
    // edges, so any pixel that differs from the face colour belongs to the text.
    int ink = 0;
    for (int y = 24; y < 44; ++y) {
        for (int x = 90; x < 170; ++x) ink += before.at(dx + x, dy + y) != GetSysColor(COLOR_BTNFACE);
    }
    EXPECT_GT(ink, 0) << "the button shows its text";

    const Png first_step = read_png(folder.path("step-0001.png"));
    EXPECT_EQ(first_step.width, before.width) << "a snapshot before each scripted step";
    // An image width of 0 means there was no picture to read.
    EXPECT_EQ(read_png(folder.path("step-0005.png")).width, 0) << "four steps, four snapshots";
}

TEST(PaintDemo, SnapshotIntoAMissingFolderIsAScriptError) {
    TempFolder folder;
    folder.write("four.bmp", four_colour_bmp());
    folder.write("demo.script", "snapshot before\nkey Esc\n");
    ScopedEnvironment environment;
    environment.set("WIN32_SCRIPT", folder.path("demo.script").c_str());
    environment.set("WIN32_SNAPSHOT_DIR", folder.path("missing").c_str());
    const DemoRun run = run_demo(folder.path("four.bmp"));
    EXPECT_EQ(run.status, 3) << run.output;
    // The automatic snapshot comes before the step itself, so the error names step-0001 and not
    // the scripted "before".
    EXPECT_NE(run.output.find("win32: script line 1: snapshot step-0001: cannot create " +
                              folder.path("missing/step-0001.png") + ": No such file or directory"),
              std::string::npos)
        << run.output;
}

// The demo under the script in a fresh folder, without snapshots.
DemoRun run_script(const std::string& script) {
    // The folder and the environment last until run_demo has waited for the child, which reads
    // both.
    TempFolder folder;
    folder.write("four.bmp", four_colour_bmp());
    folder.write("demo.script", script);
    ScopedEnvironment environment;
    environment.set("WIN32_SCRIPT", folder.path("demo.script").c_str());
    return run_demo(folder.path("four.bmp"));
}

// A folder opens like a file that holds nothing; it must not pass for a script without steps.
TEST(PaintDemo, AScriptThatCannotBeReadEndsTheRunAndSaysWhy) {
    const struct {
        const char* script;
        const char* reason;
    } cases[] = {
        {"missing.script", "No such file or directory"},
        {"scripts", "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        TempFolder folder;
        folder.write("four.bmp", four_colour_bmp());
        std::filesystem::create_directory(folder.path("scripts"));
        ScopedEnvironment environment;
        environment.set("WIN32_SCRIPT", folder.path(c.script).c_str());
        const DemoRun run = run_demo(folder.path("four.bmp"));
        EXPECT_EQ(run.status, 3) << run.output;
        // Comparing the whole output also shows that the run ended before the dialog printed its
        // client line.
        EXPECT_EQ(run.output,
                  "win32: cannot read the script " + folder.path(c.script) + ": " + c.reason + "\n");
    }
}

// The dialog ends with Esc; whatever the script holds after that never ran.
TEST(PaintDemo, StepsLeftWhenTheProgramEndsAreAScriptError) {
    // Esc is the first of three steps, so two are left. The message must repeat the first of them
    // with its escaped quotes.
    const DemoRun run = run_script("key Esc\nclick \"Toggle \\\"1\\\"\"\nsnapshot after\n");
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("win32: script line 2: the program ended with 2 steps left, the first: "
                              "click \"Toggle \\\"1\\\"\"\n"),
              std::string::npos)
        << run.output;
}

// NUL, escape and bytes that are no UTF-8 would cut the message or reach the terminal raw.
TEST(PaintDemo, BytesOutsidePrintableTextAreEscapedInMessages) {
    // An array keeps the bytes after the NUL, where a string built from the bare literal would
    // stop. The length passed below leaves out only the closing NUL.
    const char script[] = "click \"A\0B\x1b[31m\xff\xc3\xa9\tC\"\n";
    const DemoRun run = run_script(std::string(script, sizeof script - 1));
    EXPECT_EQ(run.status, 3) << run.output;
    // NUL, escape and the lone ff come out as backslash text, while the valid UTF-8 pair c3 a9 and
    // the tab pass unchanged.
    EXPECT_NE(run.output.find("win32: script line 1: no window \"A\\x00B\\x1b[31m\\xff\xc3\xa9\tC\" in the active "
                              "window\n"),
              std::string::npos)
        << run.output;
}

// Each character takes a few messages; the person typing is at work all the while.
TEST(PaintDemo, ALongTypedTextIsNoSpinningLoop) {
    const DemoRun run = run_script("type \"" + std::string(400'000, 'a') + "\"\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
