/*
 * Runs FIND_FILES over real folder trees and checks which names it gives, in which order, and what
 * it tells about folders it cannot open. The fixture builds a small tree and makes it the current
 * folder, so patterns and expected names are relative to its top. find() collects the names
 * through files(), while walk() passes callbacks to for_each_file and so also sees the unreadable
 * folders. One test holds the platform-style search calls against the walk, and another tries the
 * wildcard match alone, without touching the disk.
 */
#include "args/find_files.h"

#include <windows.h>

#include "testing/deep_folders.h"
#include "testing/special_files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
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
        // A link's target is read from the folder that holds it, so ".." in a/up is the top. A
        // walk that followed it would go round through a/up/a/up.
        std::filesystem::create_directory_symlink("..", folder.path("a/up"));
        std::filesystem::current_path(folder.path(""));
    }

    // Runs before the fixture's members are destroyed, so the process has already left the
    // temporary folder when its object goes away.
    void TearDown() override { std::filesystem::current_path(start); }

    static Names find(const std::string& pattern, bool recursive, bool include_directories, bool with_directory) {
        return FIND_FILES(pattern, recursive, include_directories, false, with_directory).files();
    }

    // Read while the fixture is constructed, before SetUp changes the current folder.
    const std::filesystem::path start = std::filesystem::current_path();
    TempFolder folder;
};

TEST_F(FindFilesTree, SearchesFoldersBeforeTheirSubfoldersAndNeverFollowsLinks) {
    // The walk goes depth first in name order: all of a, with a/deep, comes before b. A followed
    // link would add names such as a/up/x.e.
    EXPECT_EQ(find("*.e", true, false, true), (Names{"x.e", "a/y.e", "a/deep/z.e", "b/w.e"}));
    EXPECT_EQ(find("*.e", true, false, false), (Names{"x.e", "y.e", "z.e", "w.e"}));
    EXPECT_EQ(find("*.e", false, false, false), (Names{"x.e"}));
    EXPECT_EQ(find("a/*.e", true, false, true), (Names{"a/y.e", "a/deep/z.e"}));
}

TEST_F(FindFilesTree, ListsFoldersOnlyWhenAskedAndNeverTheDotNames) {
    EXPECT_EQ(find("*", false, true, false), (Names{"a", "b", "x.e"}));
    EXPECT_EQ(find("*", false, false, false), (Names{"x.e"}));
    // a/up is listed like a folder although the walk does not enter it.
    EXPECT_EQ(find("a/*", false, true, true), (Names{"a/deep", "a/up", "a/y.e"}));
    // *.* also takes names without a dot. Each folder gives all its own entries before the walk
    // goes down, so a, b and x.e come first, then deep, up and y.e from a.
    EXPECT_EQ(find("*.*", true, true, false), (Names{"a", "b", "x.e", "deep", "up", "y.e", "z.e", "w.e"}));
}

// The platform's search calls list a folder as the walk reads it: its files, and its folders
// with the dot names, which the walk leaves out.
TEST_F(FindFilesTree, SearchCallsListTheFolderTheWalkReads) {
    for (const char* pattern : {"*", "*.e", "a/*", "a/?.e", "none*"}) {
        SCOPED_TRACE(pattern);
        FIND_FILES finder(pattern, false, true, false, false);
        Names listed;
        void* const handle = finder.findfirstfile(pattern);
        // A pattern without a match, such as none*, gives the invalid handle; the list then stays
        // empty and must still equal files(). Otherwise the first entry is already in find_data(),
        // and findnextfile gives zero as long as there is another one.
        if (handle != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = finder.find_data().cFileName;
                if (name != FIND_FILES::current_directory && name != FIND_FILES::previous_directory) listed.push_back(name);
            } while (!finder.findnextfile(handle));
            EXPECT_TRUE(finder.findclose(handle));
        }
        EXPECT_EQ(listed, finder.files());
    }
}

TEST_F(FindFilesTree, TakesDotNamesAndLinksToFilesAsFiles) {
    folder.write("b/.e", "");
    std::filesystem::create_symlink("../x.e", folder.path("b/link.e"));
    std::filesystem::create_symlink("gone", folder.path("b/dangling.e"));
    // The star may stand for nothing, so *.e takes .e. A link whose target is gone still counts as
    // a file.
    EXPECT_EQ(find("b/*.e", false, false, false), (Names{".e", "dangling.e", "link.e", "w.e"}));
    EXPECT_EQ(find("b/?e", false, false, false), (Names{".e"}));
}

// A pattern must cover the whole name: a*b*c fails on aXbYc only if a part is absent or text is
// left over, as in aXcY, which has no b and goes on after its c.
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
    // The names come back with a slash even though the pattern had a backslash.
    EXPECT_EQ(find("a\\*.e", false, false, true), (Names{"a/y.e"}));
}

// What a walk hands over: the names, and the folders it could not read with their errno.
struct Walk {
    Names names;
    std::vector<std::pair<std::string, int>> unreadable;
};

Walk walk(const std::string& pattern) {
    Walk found;
    FIND_FILES(pattern, true, false, false, true)
        .for_each_file({[&](std::string name) {
                            found.names.push_back(std::move(name));
                            return true;
                        },
                        [&](const std::string& folder, int error) {
                            found.unreadable.emplace_back(folder, error);
                            return true;
                        }});
    return found;
}

TEST_F(FindFilesTree, TakesNoPipeSocketOrDeviceNorALinkToOne) {
    std::filesystem::create_directory(folder.path("c"));
    folder.write("c/file.e", "");
    ASSERT_EQ(::mkfifo(folder.path("c/pipe.e").c_str(), 0644), 0);
    make_socket(folder.path("c/socket.e"));
    std::filesystem::create_symlink("pipe.e", folder.path("c/to_pipe.e"));
    std::filesystem::create_symlink("file.e", folder.path("c/to_file.e"));
    std::filesystem::create_symlink("gone", folder.path("c/dangling.e"));
    // Making a device node needs privileges, so the result is only kept here; the checks for pipes
    // and sockets run first, and the test is marked as skipped afterwards.
    const bool device = ::mknod(folder.path("c/device.e").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    // What a link leads to decides: to_pipe.e is left out like the pipe, to_file.e is kept. Asking
    // for folders as well, in the next check, must not let the special files in.
    EXPECT_EQ(find("c/*.e", false, false, false), (Names{"dangling.e", "file.e", "to_file.e"}));
    EXPECT_EQ(find("c/*.e", false, true, false), (Names{"dangling.e", "file.e", "to_file.e"}));
    if (!device) GTEST_SKIP() << "no device node made: only root may make one; pipes and sockets were tried";
}

TEST_F(FindFilesTree, ReachesFilesBelowPathMax) {
    const std::string deep = make_deep_folders(folder.path(""), 24, 200);
    // Each level takes 200 characters and a slash, so twelve levels without the last slash are 201
    // * 12 - 1 = 2411 characters. All 24 levels come to 4823, past the 4096 asserted below.
    const std::string middle = deep.substr(0, 201 * 12 - 1);
    write_deep_file(folder.path(""), deep, "low.e", "");
    write_deep_file(folder.path(""), middle, "middle.e", "");
    ASSERT_GT(deep.size(), 4096u);

    const Walk found = walk("*.e");

    EXPECT_EQ(found.names, (Names{"x.e", middle + "/middle.e", deep + "/low.e", "a/y.e", "a/deep/z.e", "b/w.e"}));
    EXPECT_TRUE(found.unreadable.empty());
}

TEST_F(FindFilesTree, TellsTheFoldersItCannotReadAndStopsWhenAsked) {
    // A link to itself: opening it as a folder fails with ELOOP, for root too.
    std::filesystem::create_directory_symlink("loop", folder.path("loop"));
    const Walk found = walk("loop/*.e");
    EXPECT_EQ(found.names, Names{});
    // The folder is reported as the pattern writes it, with its slash at the end.
    EXPECT_EQ(found.unreadable, (std::vector<std::pair<std::string, int>>{{"loop/", ELOOP}}));

    Names names;
    const bool finished = FIND_FILES("*.e", true, false, false, true).for_each_file({[&](std::string name) {
        names.push_back(std::move(name));
        // The second name makes the size 2, so the callback gives false: that name is still
        // delivered, the walk ends before a/deep, and for_each_file itself returns false.
        return names.size() < 2;
    }});
    EXPECT_FALSE(finished);
    EXPECT_EQ(names, (Names{"x.e", "a/y.e"}));
}

TEST_F(FindFilesTree, MissingOrUnreadableFoldersAddNothing) {
    EXPECT_EQ(find("none/*.e", true, false, false), Names{});
    // Root passes permission checks, so a folder with mode 0 would not fail for it.
    if (geteuid() == 0) GTEST_SKIP() << "root reads any folder";
    chmod(folder.path("b").c_str(), 0);
    // files() leaves the closed folder out silently; only the second callback of for_each_file
    // tells its name and errno.
    EXPECT_EQ(find("*.e", true, false, false), (Names{"x.e", "y.e", "z.e"}));
    EXPECT_EQ(walk("*.e").unreadable, (std::vector<std::pair<std::string, int>>{{"b/", EACCES}}));
    // Gives the folder its rights back, so that its contents can be listed and deleted again.
    chmod(folder.path("b").c_str(), 0755);
}

}  // namespace
