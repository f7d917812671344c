#include "testing/program_run.h"

#include "testing/png_image.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// A user opens a project, moves a message to another code, saves and generates, as a shell
// would start the staged program.
TEST(CatalogdeskProgram, EditsSavesAndGeneratesAProject) {
    const TempFolder folder;
    folder.write("p.mtf", "{X3}<b>@error: \"B %1\"\n{X1}<a>@information: \"A%N\"\n{X2}<c>@warning: \"C 100%% done\"\n");
    std::filesystem::create_directory(folder.path("snap"));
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

    const TempFolder compiled;
    compiled.write("p.mtf", saved);
    const ScriptedRun catalogc = run_scripted(compiled.path(""), qn::testing::build_path(CATALOGC) + " -nologo p.mtf", "");
    EXPECT_EQ(catalogc.status, 0);
    EXPECT_EQ(folder.read("msg_code.e"), compiled.read("msg_code.e"));

    // The forms' sizes in the form base with the frame, caption and, on the main form, the menu bar.
    const std::pair<const char*, std::pair<int, int>> sizes[] = {
        {"main", {510, 423}}, {"add", {366, 275}}, {"generate", {406, 155}}, {"about", {346, 175}}};
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name);
        const Png png = read_png(folder.path(std::string("snap/") + name + ".png"));
        EXPECT_EQ(std::pair(png.width, png.height), size);
    }
}

}  // namespace
