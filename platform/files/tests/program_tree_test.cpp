/*
 * Checks how the program finds its installation tree, its own path and its command line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/program_tree.h"

namespace {

// Only a parent folder named exactly "bin" counts: "/bin/sh" gives "/", while "Bin", a "bin"
// further up or a bare program name gives nothing.
TEST(ProgramTree, IsTheParentOfTheBinFolderOnly) {
    const struct {
        const char* program;
        std::optional<std::string> tree;
    } cases[] = {
        {"/opt/qn/bin/typeforge", "/opt/qn"},
        {"/bin/sh", "/"},
        {"/opt/qn/tests/typeforge", std::nullopt},
        {"/opt/bin/qn/typeforge", std::nullopt},
        {"/opt/qn/Bin/typeforge", std::nullopt},
        {"typeforge", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const auto tree = files::program_tree(c.program);
        EXPECT_EQ(tree ? std::optional(tree->string()) : std::nullopt, c.tree);
    }
}

TEST(ProgramTree, RunningProgramIsThisTest) {
    // The name is that of the built test program, so renaming its build target means changing it
    // here and in the next test.
    EXPECT_EQ(files::running_program().filename(), "files_tests");
    EXPECT_TRUE(files::running_program().is_absolute());
}

// The words the test program was started with, as gtest kept them before it took its own.
TEST(ProgramTree, ProgramArgumentsAreTheCommandLine) {
    const std::vector<std::string> arguments = files::program_arguments();
    EXPECT_EQ(arguments, ::testing::internal::GetArgvs());
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(std::filesystem::path(arguments.front()).filename(), "files_tests");
}

}  // namespace
