/*
 * Runs the built desk program as a separate process in a temporary folder, fed by a script of user
 * actions, and judges it by its exit status, its boxes and the files it leaves. One test follows a
 * project from opening to generated files and compares the class file with catalogc's. The other
 * tries to save over files the user may not write, under ownership that only root can set up in
 * full.
 */
#include "testing/program_run.h"

#include "testing/png_image.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A user opens a project, moves a message to another code, saves and generates, as a shell
// would start the staged program.
TEST(CatalogdeskProgram, EditsSavesAndGeneratesAProject) {
    const TempFolder folder;
    // The lines are out of code order and unaligned, so the saved text below also proves that the
    // desk sorts by code and pads the types to the longest, "information".
    folder.write("p.mtf", "{X3}<b>@error: \"B %1\"\n{X1}<a>@information: \"A%N\"\n{X2}<c>@warning: \"C 100%% done\"\n");
    std::filesystem::create_directory(folder.path("snap"));
    // After Remove, the Add form opens with the removed message filled in. End and two Backspaces
    // clear its code "X2" before "X4" is typed, and the name, type and text carry over, which is
    // why {X4} is saved with <c>.
    const std::string script = "snapshot main\n"
                               "pick #106 \"X2\"\n"
                               "click \"Remove\"\n"
                               "click \"Add...\"\n"
                               "click #104\n"
                               "key End\n"
                               "key Backspace\n"
                               "key Backspace\n"
                               "type \"X4\"\n"
                               "snapshot add\n"
                               "click \"Add\"\n"
                               "pick_menu \"File/Save\"\n"
                               "pick_menu \"Generate...\"\n"
                               "snapshot generate\n"
                               "click \"Generate\"\n"
                               "pick_menu \"Help/About\"\n"
                               "snapshot about\n"
                               "click \"OK\"\n"
                               "pick_menu \"File/Exit\"\n";

    // The snapshot folder is given relative to the folder the program runs in, so the pictures
    // land in the "snap" folder made above.
    const ScriptedRun run = run_scripted(folder.path(""),
                                        "WIN32_SNAPSHOT_DIR=snap " + qn::testing::build_path(CATALOGDESK) + " p.mtf", script);

    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.output.empty());
    EXPECT_TRUE(corerun_reports(run).empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path("catalogc.out")));
    const std::string saved = "{X1} <a> @information: \"A%N\"\n"
                              "{X3} <b> @error      : \"B %1\"\n"
                              "{X4} <c> @warning    : \"C 100%% done\"\n";
    EXPECT_EQ(folder.read("p.mtf"), saved);
    EXPECT_EQ(folder.read("p.msg"), "{X1}\t\"A%N\"\n{X3}\t\"B %1\"\n{X4}\t\"C 100%% done\"\n");

    // A second folder keeps the two class files apart: catalogc compiles the text the desk saved,
    // and its msg_code.e must equal the one the desk generated.
    const TempFolder compiled;
    compiled.write("p.mtf", saved);
    const ScriptedRun catalogc = run_scripted(compiled.path(""), qn::testing::build_path(CATALOGC) + " -nologo p.mtf", "");
    EXPECT_EQ(catalogc.status, 0);
    EXPECT_EQ(folder.read("msg_code.e"), compiled.read("msg_code.e"));

    // The forms' sizes in the form base with the frame, caption and, on the main form, the menu bar.
    const std::pair<const char*, std::pair<int, int>> sizes[] = {
        {"main", {510, 423}}, {"add", {366, 275}}, {"generate", {406, 155}}, {"about", {346, 175}}};
    // Each name is one that a snapshot command in the script gave to its picture.
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name);
        const Png png = read_png(folder.path(std::string("snap/") + name + ".png"));
        EXPECT_EQ(std::pair(png.width, png.height), size);
    }
}

// A save never replaces a file the user may not write, in a folder the user owns or in one
// anybody may write: a box names the file and says it is read-only, and the file keeps its bytes
// and mode. Run by a plain user: as root, by the user nobody.
TEST(CatalogdeskProgram, ASaveKeepsAFileTheUserMayNotWrite) {
    const bool root = ::geteuid() == 0;
    const uid_t user = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    const struct {
        const char* label;
        mode_t mode;
        bool users_file;
        bool users_folder;
    } cases[] = {
        {"mode 444 in the user's folder", 0444, true, true},
        {"mode 444 in a folder anybody may write", 0444, true, false},
        {"another user's file of mode 644 in a folder anybody may write", 0644, false, false},
    };
    // Removing X2 gives Save a change to write. The refused save leaves that change pending, so
    // Exit asks about it and the script answers No.
    const std::string project = "{X1}<a>@error: \"A\"\n{X2}<b>@error: \"B\"\n";
    const std::string script = "pick #106 \"X2\"\nclick \"Remove\"\npick_menu \"File/Save\"\nanswer_box OK\n"
                               "pick_menu \"File/Exit\"\nclick \"No\"\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A plain user can set up only the first case; the other two need a file or folder that
        // belongs to somebody else.
        if (!root && !(c.users_file && c.users_folder)) {
            std::cout << "[ SKIPPED  ] " << c.label << ": only root makes files and folders of other users\n";
            continue;
        }
        const TempFolder folder;
        folder.write("p.mtf", project, c.mode);
        // With 0755 the owner, and with 0777 anybody, may rename a new file over the old one, so
        // the mode of the file alone would not stop a save that replaces it.
        ASSERT_EQ(::chmod(folder.path("").c_str(), c.users_folder ? 0755 : 0777), 0);
        if (root && c.users_folder) {
            ASSERT_EQ(::chown(folder.path("").c_str(), user, group), 0);
        }
        if (root && c.users_file) {
            ASSERT_EQ(::chown(folder.path("p.mtf").c_str(), user, group), 0);
        }
        // Dropping the supplementary groups as well keeps root's groups from granting access that
        // the plain user would not have.
        const std::string as_user = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";

        const ScriptedRun run =
            run_scripted(folder.path(""), as_user + "'" + qn::testing::build_path(CATALOGDESK) + "' p.mtf", script);

        EXPECT_EQ(run.status, 0);
        // Stops here when no box came up, because the next lines index the first one.
        ASSERT_EQ(run.boxes.size(), 1u);
        EXPECT_EQ(run.boxes[0].caption, "catalogdesk");
        EXPECT_EQ(run.boxes[0].text,
                  "The file 'p.mtf' is read-only, so the project was not saved there. Save it under another name with Save As.");
        EXPECT_EQ(folder.read("p.mtf"), project);
        EXPECT_EQ(folder.mode("p.mtf"), c.mode);
        // The exact list also shows that the refused save left no temporary file behind.
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"corerun.log", "p.mtf", "user.script"}));
    }
}

}  // namespace
