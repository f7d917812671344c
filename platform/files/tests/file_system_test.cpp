/*
 * Checks the path and folder functions of files::FileSystem: joining, making absolute, telling
 * files from folders and making missing folders. Tests that depend on the current folder change it
 * through a CurrentFolder object made after the TempFolder, so it is destroyed first.
 */
#include "files/file_system.h"

#include "testing/current_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

const files::FileSystem& fs = files::FileSystem::instance();

TEST(FileSystem, ConcatPutsOneSlashBetweenFolderAndName) {
    const struct {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"a", "a/n"}, {"a/", "a/n"}, {"/", "/n"}, {"", "n"},
        // A backslash is a character of the folder's name here, not a separator.
        {"a\\", "a\\/n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(fs.concat(c.folder, "n"), c.expected);
    }
}

TEST(FileSystem, AbsolutePathJoinsTheCurrentFolderAndResolvesDotsByText) {
    TempFolder folder;
    const CurrentFolder current(folder.path(""));
    const std::string here = fs.current_folder();
    // The expected paths below start from `here` and not from folder.path, since the system may
    // spell the current folder differently when a symlink leads to it.
    ASSERT_EQ(std::filesystem::path(here), std::filesystem::current_path());
    const struct {
        const char* path;
        std::optional<std::string> expected;
    } cases[] = {
        {"x", here + "/x"},
        {"x/..", here},
        {"/a/b/../c/./d/", "/a/c/d"},
        {"/", "/"},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(fs.absolute_path(c.path), c.expected);
    }
}

TEST(FileSystem, WithoutACurrentFolderRelativePathsHaveNoAbsoluteForm) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path("gone"));
    const CurrentFolder current(folder.path("gone"));
    // The process stays in the removed folder, which no longer has a path, so asking for the
    // current folder fails. An absolute path needs none, and "/a/../b" still resolves to "/b".
    std::filesystem::remove(folder.path("gone"));
    EXPECT_EQ(fs.current_folder(), "");
    EXPECT_EQ(fs.absolute_path("x"), std::nullopt);
    EXPECT_EQ(fs.absolute_path("/a/../b"), "/b");
}

TEST(FileSystem, TellsFilesFromFoldersAndMakesMissingFolders) {
    TempFolder folder;
    folder.write("f", "");
    std::filesystem::create_directory(folder.path("d"));
    const struct {
        const char* name;
        bool exists, file, is_folder;
    } cases[] = {
        {"f", true, true, false},
        {"d", true, false, true},
        {"missing", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs.file_exists(folder.path(c.name)), c.exists);
        EXPECT_EQ(fs.is_file(folder.path(c.name)), c.file);
        EXPECT_EQ(fs.is_folder(folder.path(c.name)), c.is_folder);
    }

    // make_folders answers an error, so false means success. The last call fails because "f" is a
    // regular file and cannot hold a subfolder.
    EXPECT_FALSE(fs.make_folders(folder.path("d/e/f")));
    EXPECT_TRUE(fs.is_folder(folder.path("d/e/f")));
    EXPECT_FALSE(fs.make_folders(folder.path("d"))) << "a folder that is there";
    EXPECT_EQ(fs.make_folders(folder.path("f/sub")), std::errc::not_a_directory);
    EXPECT_FALSE(fs.is_folder(folder.path("f/sub")));
}

}  // namespace
