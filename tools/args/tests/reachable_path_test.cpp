/*
 * Checks ReachablePath, which offers a path in two forms: a folder descriptor with a name for
 * calls such as faccessat, and a path string for ordinary opens. A short path passes through
 * unchanged with AT_FDCWD, a long one is reached through its folders, and a failure on the way is
 * thrown as a system_error carrying the errno.
 */
#include "args/reachable_path.h"

#include "testing/deep_folders.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace {

TEST(ReachablePath, TakesAShortPathAsItIs) {
    const ReachablePath path("a/b.txt");
    EXPECT_FALSE(path.is_long());
    EXPECT_EQ(path.folder(), AT_FDCWD);
    EXPECT_STREQ(path.name(), "a/b.txt");
    EXPECT_EQ(path.path(), "a/b.txt");
}

TEST(ReachablePath, ReachesAFileBelowPathMaxThroughItsFolder) {
    TempFolder folder;
    const std::string deep = make_deep_folders(folder.path(""), 24, 250);
    write_deep_file(folder.path(""), deep, "low.txt", "low\n");
    for (const std::string& name : {folder.path(deep) + "/low.txt", folder.path(deep + "/low.txt/")}) {
        SCOPED_TRACE(name.substr(name.size() - 10));
        const ReachablePath path(name);
        EXPECT_TRUE(path.is_long());
        std::ifstream in(path.path(), std::ios::binary);
        // A slash at the end asks for a folder, so low.txt/ must not open as the file: the stream
        // reads nothing and faccessat gives -1.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), name.back() == '/' ? "" : "low\n");
        EXPECT_EQ(::faccessat(path.folder(), path.name(), F_OK, 0), name.back() == '/' ? -1 : 0);
    }
}

TEST(ReachablePath, NamesTheFailureOnTheWay) {
    TempFolder folder;
    const std::string deep = make_deep_folders(folder.path(""), 24, 250);
    // A level is 250 characters and a slash, so this file lies in the fifth folder. The second
    // case names it where a sixth folder should be and gets ENOTDIR; the first asks for a missing
    // folder below level 20.
    write_deep_file(folder.path(""), deep.substr(0, 251 * 5 - 1), "file", "");
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {folder.path(deep.substr(0, 251 * 20) + "missing/" + deep.substr(251 * 20)) + "/x", ENOENT},
        {folder.path(deep.substr(0, 251 * 5) + "file/" + deep.substr(251 * 5)) + "/x", ENOTDIR},
    };
    for (const auto& c : cases) {
        try {
            const ReachablePath path(c.path);
            ADD_FAILURE() << "reached " << c.path;
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code().value(), c.error);
        }
    }
}

}  // namespace
