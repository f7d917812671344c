/*
 * Checks how the default data source "quillon" is found: by name in any case, and as the file
 * data/quillon.db of the tree whose bin folder holds the program. Each case builds a small tree in
 * a temporary folder, sets rights on it, and asks tree_connection in a forked child without root's
 * privileges. The answer, a connection string or a failure's text, comes back through a pipe to be
 * compared in the parent. Failures carry code 2 where the file or tree is not found and 12 where
 * the file is there but cannot serve.
 */
#include <gtest/gtest.h>

#include "odbc/default_data_source.h"
#include "odbc/tarn_failure.h"
#include "testing/temp_folder.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Only case is ignored: a longer name that merely starts with "quillon" is another source, and an
// empty name is not the default one.
TEST(DefaultDataSource, IsNamedQuillonInAnyCase) {
    EXPECT_TRUE(default_data_source::is_named("quillon"));
    EXPECT_TRUE(default_data_source::is_named("QUILLON"));
    EXPECT_FALSE(default_data_source::is_named("quillon2"));
    EXPECT_FALSE(default_data_source::is_named(""));
}

// What tree_connection answers, the connection string or the failure's text ("none" for
// nothing), asked in a child process as a user without privileges, since root may write any
// file whatever its rights.
std::string tree_connection_as_plain_user(const std::vector<std::string>& registered,
                                          const std::filesystem::path& program) {
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        // Order matters: groups must be given up before the user id, because a process that is no
        // longer root may not change them. A test run by an ordinary user skips this step.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                                 ::setresuid(65534, 65534, 65534) != 0)) {
            ::_exit(2);
        }
        std::string answer;
        try {
            answer = default_data_source::tree_connection(registered, program).value_or("none");
        } catch (const TarnFailure& failure) {
            answer = failure.what();
        }
        // The child leaves through _exit so that it neither runs the exit handlers nor flushes the
        // output buffers it inherited from the test program. A short write is reported as status
        // 3.
        const ssize_t written = ::write(ends[1], answer.data(), answer.size());
        ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 3);
    }
    ::close(ends[1]);
    std::string answer;
    char buffer[512];
    // The read ends only when no write end is open any more, which is why the parent closed its
    // own first. Reading comes before waitpid so that a child with a long answer cannot block on a
    // full pipe.
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // An answer counts only if the child ended normally with status 0; otherwise a partial text
    // could be taken for the real one.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer : "child failed";
}

// A tree whose data folder holds the database file, with the rights given, and the failure
// that names the file and the reason wherever the file cannot serve.
TEST(DefaultDataSource, OpensTheTreesFileOrTellsWhyItCannot) {
    // The child may run as another user, who needs search rights on this folder to reach the trees
    // inside it.
    TempFolder folder;
    ::chmod(folder.path("").c_str(), 0755);
    const struct {
        const char* label;
        std::string tree;
        std::vector<std::string> registered;
        mode_t data_folder;
        std::optional<mode_t> file;  // none: no file; 0: a folder in its place
        std::string answer;          // "T" stands for the tree's data folder
    } cases[] = {
        {"not registered", "a", {"t", "quillon2"}, 0777, 0666, "DRIVER=SQLite3;Database=T/quillon.db;"},
        {"registered in another case", "b", {"t", "Quillon"}, 0777, std::nullopt, "none"},
        {"no file in the tree", "c", {}, 0777, std::nullopt,
         "(2) DATABASE.connect: default data source \"quillon\": cannot open 'T/quillon.db': No such file or directory"},
        {"a folder in the file's place", "d", {}, 0777, 0,
         "(12) DATABASE.connect: default data source \"quillon\": 'T/quillon.db' is not a file"},
        {"a path with a semicolon", "e;f", {}, 0777, 0666,
         "(12) DATABASE.connect: default data source \"quillon\": cannot open 'T/quillon.db': its path holds ';', "
         "which a connection string cannot carry"},
        {"a file the user may not read", "g", {}, 0777, 0222,
         "(12) DATABASE.connect: default data source \"quillon\": cannot open 'T/quillon.db': Permission denied"},
        {"a read-only file", "h", {}, 0777, 0444,
         "(12) DATABASE.connect: default data source \"quillon\": 'T/quillon.db' is read-only for this user: "
         "Permission denied"},
        {"a read-only folder", "i", {}, 0555, 0666,
         "(12) DATABASE.connect: default data source \"quillon\": the folder of 'T/quillon.db', where SQLite writes "
         "its journal, is read-only for this user: Permission denied"},
    };
    // Every case has a tree of its own, so rights and files do not carry over. The data folder
    // becomes writable again at the end of a case, since a user other than root could not delete
    // files from a read-only one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string data = folder.path(c.tree + "/data");
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(folder.path(c.tree + "/bin"));
        if (c.file && *c.file == 0) std::filesystem::create_directory(data + "/quillon.db");
        // Written before the data folder gets its final rights, as an ordinary user could not
        // create a file in a folder with 0555. The chmod that follows also sets the exact rights,
        // whatever the umask took off.
        if (c.file && *c.file != 0) folder.write(c.tree + "/data/quillon.db", "", *c.file);
        ::chmod(data.c_str(), c.data_folder);
        std::string answer = c.answer;
        // Replaces just the letter and keeps the slash: "Database=T/quillon.db;" becomes
        // "Database=", the data folder's path, then "/quillon.db;". The answer "none" has no "T/"
        // and stays as it is.
        if (const std::size_t at = answer.find("T/"); at != std::string::npos) answer.replace(at, 1, data);
        // No sqlbatch is ever created in bin; the tree is worked out from the program's path
        // alone.
        EXPECT_EQ(tree_connection_as_plain_user(c.registered, folder.path(c.tree + "/bin/sqlbatch")), answer);
        ::chmod(data.c_str(), 0755);
    }
}

TEST(DefaultDataSource, AProgramOutsideATreesBinFolderHasNoFile) {
    TempFolder folder;
    ::chmod(folder.path("").c_str(), 0755);
    // Neither tools nor the program exists here, so the refusal rests on the path, whose folder is
    // not called bin.
    EXPECT_EQ(tree_connection_as_plain_user({}, folder.path("tools/sqlbatch")),
              "(2) DATABASE.connect: default data source \"quillon\": '" + folder.path("tools/sqlbatch") +
                  "' is not in the bin folder of a tree, beside whose data folder its file would be");
}

}  // namespace
