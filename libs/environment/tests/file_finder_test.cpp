/*
 * Checks how the program's folder is derived, which names count as absolute, and how the folder
 * list is walked in both modes. The first and third are tables of plain strings, while the walk
 * uses real files in a temporary folder.
 */
#include "environment/file_finder.h"

#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

TEST(FileFinder, ProgramFolderIsThePathBeforeItsLastSeparator) {
    // 300 characters with "/tool".
    const std::string long_folder = "/" + std::string(294, 'd');
    // "C:\\tool.exe" gives "C:" without its backslash, because a separator is kept only when it is
    // the first character. A path with no separator comes back whole, so "tool" is its own folder.
    const struct {
        std::string program_path;
        std::string folder;
    } cases[] = {
        {"/a/b/tool", "/a/b"},
        {"/tool", "/"},
        {"\\tool", "\\"},
        {"tool", "tool"},
        {"C:\\tool.exe", "C:"},
        {"/a\\b/c\\tool", "/a\\b/c"},
        {"", ""},
        {long_folder + "/tool", long_folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program_path);
        EXPECT_EQ(FILE_FINDER(c.program_path).startup_folder(), c.folder);
    }
}

TEST(FileFinder, RunningProgramFolderIsTheFolderOfTheTestProgram) {
    // The expected path is made canonical because /proc/self/exe gives a path with its links
    // resolved.
    EXPECT_EQ(std::filesystem::path(FILE_FINDER().startup_folder()),
              std::filesystem::canonical(qn::testing::build_path(TEST_PROGRAM_FOLDER)));
}

TEST(FileFinder, AbsoluteNamesStartWithASeparatorOrHoldAColon) {
    // A colon counts at any position, as in "a/b:c", but a separator only at the front, so "a\\b"
    // is relative.
    const struct {
        const char* name;
        bool absolute;
    } cases[] = {
        {"/x", true}, {"\\x", true}, {"C:x", true}, {"x:", true}, {"a/b:c", true},
        {"x", false}, {"./x", false}, {"a/b", false}, {"a\\b", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FILE_FINDER::is_absolute(c.name), c.absolute);
    }
}

TEST(FileFinder, WalksTheListSkippingVoidAndReadingEmptyAsProgramFolder) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path("program"));
    std::filesystem::create_directories(folder.path("other"));
    // Both folders hold "n", so the path returned tells which entry of the list was taken.
    folder.write("program/n", "");
    folder.write("other/n", "");
    // The file "tool" is not created: only the folder part of the path matters.
    FILE_FINDER finder(folder.path("program") + "/tool");
    const auto other = folder.path("other");
    // Not created either, so existing mode must pass over it and writable mode must accept it.
    const auto missing = folder.path("missing");
    // No list and an empty list differ: the first gives the bare name "n", the second has no
    // candidate to offer and gives nothing, even in writable mode.
    const struct {
        const char* label;
        std::optional<SearchPaths> paths;
        int mode;
        std::optional<std::string> expected;
    } cases[] = {
        {"void entries are skipped", SearchPaths{std::nullopt, missing, other}, FILE_FINDER::existing_mode,
         other + "/n"},
        {"empty entry is the program folder", SearchPaths{missing, ""}, FILE_FINDER::existing_mode,
         folder.path("program") + "/n"},
        {"found nowhere", SearchPaths{missing, std::nullopt}, FILE_FINDER::existing_mode, std::nullopt},
        {"writable takes the first folder unchecked", SearchPaths{std::nullopt, missing, other},
         FILE_FINDER::writable_mode, missing + "/n"},
        {"a folder ending in a separator", SearchPaths{other + "/"}, FILE_FINDER::existing_mode, other + "/n"},
        {"a backslash ends no folder", SearchPaths{missing + "\\"}, FILE_FINDER::writable_mode, missing + "\\/n"},
        {"no list: the name alone", std::nullopt, FILE_FINDER::writable_mode, "n"},
        {"empty list", SearchPaths{}, FILE_FINDER::writable_mode, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(finder.find_proper_file("n", c.paths, c.mode), c.expected);
    }
    // The same list gives different answers through the two wrappers, which shows that each passes
    // its own mode.
    EXPECT_EQ(finder.find_existing_file("n", SearchPaths{missing, other}), other + "/n");
    EXPECT_EQ(finder.find_writable_file("n", SearchPaths{missing, other}), missing + "/n");
}

}  // namespace
