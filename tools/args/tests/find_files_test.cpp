#include "args/find_files.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// x.e, a/y.e, a/deep/z.e, b/w.e and a link a/up back to the top, searched from the top.
class FindFilesTree : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.path("a/deep"));
        std::filesystem::create_directories(folder.path("b"));
        for (const char* name : {"x.e", "a/y.e", "a/deep/z.e", "b/w.e"}) folder.write(name, "");
        std::filesystem::create_directory_symlink("..", folder.path("a/up"));
        std::filesystem::current_path(folder.path(""));
    }

    void TearDown() override { std::filesystem::current_path(start); }

    static Names find(const std::string& pattern, bool recursive, bool include_directories, bool with_directory) {
        return FIND_FILES(pattern, recursive, include_directories, false, with_directory).files();
    }

    const std::filesystem::path start = std::filesystem::current_path();
    TempFolder folder;
};

TEST_F(FindFilesTree, SearchesFoldersBeforeTheirSubfoldersAndNeverFollowsLinks) {
    EXPECT_EQ(find("*.e", true, false, true), (Names{"x.e", "a/y.e", "a/deep/z.e", "b/w.e"}));
    EXPECT_EQ(find("*.e", true, false, false), (Names{"x.e", "y.e", "z.e", "w.e"}));
    EXPECT_EQ(find("*.e", false, false, false), (Names{"x.e"}));
    EXPECT_EQ(find("a/*.e", true, false, true), (Names{"a/y.e", "a/deep/z.e"}));
}

TEST_F(FindFilesTree, ListsFoldersOnlyWhenAskedAndNeverTheDotNames) {
    EXPECT_EQ(find("*", false, true, false), (Names{"a", "b", "x.e"}));
    EXPECT_EQ(find("*", false, false, false), (Names{"x.e"}));
    EXPECT_EQ(find("a/*", false, true, true), (Names{"a/deep", "a/up", "a/y.e"}));
    EXPECT_EQ(find("*.*", true, true, false), (Names{"a", "b", "x.e", "deep", "up", "y.e", "z.e", "w.e"}));
}

TEST_F(FindFilesTree, TakesDotNamesAndLinksToFilesAsFiles) {
    folder.write("b/.e", "");
    std::filesystem::create_symlink("../x.e", folder.path("b/link.e"));
    std::filesystem::create_symlink("gone", folder.path("b/dangling.e"));
    EXPECT_EQ(find("b/*.e", false, false, false), (Names{".e", "dangling.e", "link.e", "w.e"}));
    EXPECT_EQ(find("b/?e", false, false, false), (Names{".e"}));
}

TEST_F(FindFilesTree, MatchesWildcardsWithLetterCase) {
    const struct {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.e", "x.e", true},     {"*.e", "x.E", false},   {"?.e", "x.e", true},   {"?.e", "xy.e", false},
        {"*", ".e", true},        {"*.*", "noext", true},  {"a*b*c", "aXbYbc", true}, {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXcY", false}, {"x.e", "x.e", true},    {"", "x", false},       {"*x*", "x", true},
    };
    for (const auto& c : cases) EXPECT_EQ(FIND_FILES::matches(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(FindFilesTree, ReadsBackslashesInTheFolderPartAsSlashes) {
    EXPECT_EQ(find("a\\*.e", false, false, true), (Names{"a/y.e"}));
}

TEST_F(FindFilesTree, MissingOrUnreadableFoldersAddNothing) {
    EXPECT_EQ(find("none/*.e", true, false, false), Names{});
    if (geteuid() == 0) GTEST_SKIP() << "root reads any folder";
    chmod(folder.path("b").c_str(), 0);
    EXPECT_EQ(find("*.e", true, false, false), (Names{"x.e", "y.e", "z.e"}));
    chmod(folder.path("b").c_str(), 0755);
}

}  // namespace
