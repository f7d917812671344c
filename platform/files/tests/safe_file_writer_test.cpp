/*
 * Drives SafeFileWriter through whole replacements of a file and checks what is left in the folder
 * afterwards. New content goes to a temporary file beside the target and takes the target's place
 * at commit(), so most tests look at three things: the target's content, its rights, and the list
 * of entries, where a forgotten temporary file would show. Failures are provoked by armed system
 * calls, size limits, unusable targets or a child process with plain rights. The setup comes first
 * in each, because the writer examines the target when it is constructed.
 */
#include "files/safe_file_writer.h"

#include "error_capture.h"

#include "testing/failing_call.h"
#include "testing/file_rights.h"
#include "testing/file_size_limit.h"
#include "testing/folder_sync_failure.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using files::SafeFileWriter;
using Names = std::vector<std::string>;

namespace {

// The umask belongs to the whole process, so a test that changed it and left early through a
// failed ASSERT would alter the modes in later tests. The destructor puts it back on every way out
// of the scope.
class UmaskScope {
public:
    // umask() answers the mask that was in force before, which is the value to restore.
    explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskScope() { ::umask(old_); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t old_;
};

// Tests that loop over these expect the same result from each: leaving out the folder's sync must
// not change content, mode or error handling.
constexpr files::Durability durabilities[] = {files::Durability::synced, files::Durability::data_synced};

const char* name_of(files::Durability durability)
{
    return durability == files::Durability::synced ? "synced" : "data synced";
}

void write_text(SafeFileWriter& writer, const std::string& text)
{
    writer.write(text.data(), text.size());
}

void replace(const std::string& target, const std::string& text,
             files::Durability durability = files::Durability::synced)
{
    // If write or commit throws, the writer is destroyed on the way out, so callers can check
    // right after the exception that no temporary file is left.
    SafeFileWriter writer(target, durability);
    write_text(writer, text);
    writer.commit();
}

}  // namespace

TEST(SafeFileWriter, ReplacesContentOfExistingFile)
{
    TempFolder folder;
    // Longer than the new content, so a replacement that only overwrites would leave a tail.
    folder.write("target.txt", "old content that is longer\n");

    SafeFileWriter writer(folder.path("target.txt"));
    write_text(writer, "new ");
    const std::string rest = "bytes\n";
    // Writing straight to the descriptor must continue after what write() was given. Were "new "
    // still held in a buffer at this point, the result would not read "new bytes".
    ASSERT_EQ(::write(writer.fd(), rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    // Until commit() the target's name still leads to the old file.
    EXPECT_EQ(folder.read("target.txt"), "old content that is longer\n");
    writer.commit();

    EXPECT_EQ(folder.read("target.txt"), "new bytes\n");
    EXPECT_EQ(folder.entries(), Names{"target.txt"});
}

TEST(SafeFileWriter, NewFileModeHonoursUmask)
{
    // A new file should get what a plain open with 0666 would give: umask 0022 leaves 0644, 0077
    // leaves 0600, 0002 leaves 0664 and 0000 leaves 0666.
    for (const mode_t mask : {0022, 0077, 0002, 0000}) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask);
        TempFolder folder;
        {
            UmaskScope scope(mask);
            replace(folder.path("new.txt"), "data");
        }
        EXPECT_EQ(folder.mode("new.txt"), 0666 & ~mask);
        EXPECT_EQ(folder.read("new.txt"), "data");
    }
}

TEST(SafeFileWriter, OnlyTheOwnerMayReadTheNewContentBeforeCommit)
{
    // Under umask 0 any mode the writer asks for at creation is the mode the file gets.
    struct Case {
        const char* name;
        // Without a value there is no old file, and the committed mode comes from the umask: 0666
        // with no bits taken away.
        std::optional<mode_t> old_mode;
        mode_t committed;
    };
    const Case cases[] = {
        {"private file", 0600, 0600},
        {"shared file", 0644, 0644},
        {"file anyone may write", 0666, 0666},
        {"new file", std::nullopt, 0666},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        if (c.old_mode)
            folder.write("target.txt", "old", *c.old_mode);
        UmaskScope scope(0);
        SafeFileWriter writer(folder.path("target.txt"));
        write_text(writer, "new secret");

        // Once the target is struck out, the one entry left is the temporary file. Its name is not
        // known beforehand, so it is found this way.
        Names entries = folder.entries();
        std::erase(entries, "target.txt");
        ASSERT_EQ(entries.size(), 1u);
        // 0600 is expected even where the final mode is wider, so the wider mode may be given only
        // at commit.
        EXPECT_EQ(folder.mode(entries.front()), 0600u);

        writer.commit();
        EXPECT_EQ(folder.mode("target.txt"), c.committed);
        EXPECT_EQ(folder.read("target.txt"), "new secret");
    }
}

// Once renamed, the new file is already in place, so an exception would wrongly tell the caller
// that the old one was kept. The replacement therefore has to count as done, with a warning on
// standard error.
TEST(SafeFileWriter, FolderThatCannotBeSyncedAfterTheRenameIsAWarning)
{
    TempFolder folder;
    folder.write("target.txt", "old", 0600);
    ErrorCapture errors(folder.path("errors.txt"));
    {
        const FolderSyncFailure failure(EIO);
        replace(folder.path("target.txt"), "new");
    }
    const std::string warning = errors.finish();

    EXPECT_EQ(folder.read("target.txt"), "new");
    EXPECT_EQ(folder.mode("target.txt"), 0600u);
    // errors.txt is listed because the capture writes its file into the same folder.
    EXPECT_EQ(folder.entries(), (Names{"errors.txt", "target.txt"}));
    EXPECT_NE(warning.find("warning: " + folder.path("target.txt") + " was written, but folder " + folder.path("") +
                           " could not be synced (Input/output error)"),
              std::string::npos)
        << warning;
}

// A replacement that leaves its folder to sync_folders syncs none itself; sync_folders syncs each
// folder once, however many of the files it holds.
TEST(SafeFileWriter, DataSyncedReplacementsLeaveEachFolderToOneSync)
{
    TempFolder folder;
    fs::create_directory(folder.path("a"));
    fs::create_directory(folder.path("b"));
    const Names names = {"a/x.txt", "a/y.txt", "b/z.txt"};
    std::vector<std::string> files;
    for (const std::string& name : names)
        files.push_back(folder.path(name));
    ErrorCapture errors(folder.path("errors.txt"));
    std::string after_commits;
    {
        const FolderSyncFailure failure(EIO);
        for (const std::string& file : files)
            replace(file, "new", files::Durability::data_synced);
        // The capture is still running, so standard error is flushed by hand before its file is
        // read.
        std::fflush(stderr);
        after_commits = folder.read("errors.txt");
        // All three paths are passed, two of them in "a": the expected two warnings show one sync
        // for "a" and one for "b". Nothing may have been warned about before this call.
        files::sync_folders(files);
    }
    const std::string warnings = errors.finish();

    EXPECT_EQ(after_commits, "");
    for (const std::string& name : names)
        EXPECT_EQ(folder.read(name), "new");
    EXPECT_EQ(times_in(warnings, "could not be synced"), 2u) << warnings;
    EXPECT_EQ(times_in(warnings, "folder " + folder.path("a/") + " could not"), 1u) << warnings;
    EXPECT_EQ(times_in(warnings, "folder " + folder.path("b/") + " could not"), 1u) << warnings;
}

TEST(SafeFileWriter, KeepsModeOfExistingFile)
{
    // 04750 catches a mode given before the owner, which drops the set-user-ID bit.
    for (const files::Durability durability : durabilities) {
        // 0200 is a file that its owner may write but not read, so a replacement must not depend
        // on reading the old content.
        for (const mode_t mode : {0640, 0755, 0200, 04750}) {
            SCOPED_TRACE(testing::Message() << name_of(durability) << ", mode " << std::oct << mode);
            TempFolder folder;
            folder.write("target.txt", "old", mode);

            replace(folder.path("target.txt"), "new", durability);

            EXPECT_EQ(folder.mode("target.txt"), mode);
            EXPECT_EQ(folder.read("target.txt"), "new");
            EXPECT_EQ(folder.entries(), Names{"target.txt"});
        }
    }
}

TEST(SafeFileWriter, KeepsOwnerOfExistingFileAsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can hand a file to another owner";
    TempFolder folder;
    folder.write("target.txt", "old", 0640);
    // The ids are plain numbers to chown, so no such user or group has to exist on the machine.
    ASSERT_EQ(::chown(folder.path("target.txt").c_str(), 1234, 5678), 0);

    replace(folder.path("target.txt"), "new");

    struct stat st;
    ASSERT_EQ(::stat(folder.path("target.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    // st_mode also carries the file type, which the mask 07777 removes; the set-ID and sticky bits
    // stay in the comparison.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(SafeFileWriter, ReplacesWhatSymlinkPointsTo)
{
    struct Case {
        const char* name;
        Names real_files;
        // Link name and destination; a destination starting with '/' is made absolute in the folder.
        std::vector<std::pair<std::string, std::string>> links;
        std::string written;
        std::string replaced;
    };
    const Case cases[] = {
        {"relative link", {"real.txt"}, {{"link.txt", "real.txt"}}, "link.txt", "real.txt"},
        {"absolute link", {"real.txt"}, {{"link.txt", "/real.txt"}}, "link.txt", "real.txt"},
        {"chain of links", {"real.txt"}, {{"a.lnk", "b.lnk"}, {"b.lnk", "real.txt"}}, "a.lnk", "real.txt"},
        {"link in a subfolder", {"real.txt"}, {{"sub/link.txt", "../real.txt"}}, "sub/link.txt", "real.txt"},
        {"dangling link", {}, {{"link.txt", "made.txt"}}, "link.txt", "made.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::create_directory(folder.path("sub"));
        for (const std::string& name : c.real_files)
            folder.write(name, "old");
        // "/real.txt" becomes the full path of real.txt in the folder, while "../real.txt" is
        // stored as it is and so is resolved from the folder that holds the link.
        auto destination = [&](const std::string& d) { return d.front() == '/' ? folder.path(d.substr(1)) : d; };
        for (const auto& [link, to] : c.links)
            fs::create_symlink(destination(to), folder.path(link));

        // Asked before the writer exists, so in the dangling case the answer has to be found while
        // the file it names is still missing.
        const std::string replaced = files::replaced_path(folder.path(c.written));
        SafeFileWriter writer(folder.path(c.written));
        write_text(writer, "new");
        writer.commit();

        EXPECT_EQ(writer.target_path(), replaced);
        // The same file may be spelled in different ways, for instance through "sub/..", so the
        // files are compared and not the text of their paths.
        EXPECT_TRUE(fs::equivalent(writer.target_path(), folder.path(c.replaced)));
        EXPECT_EQ(folder.read(c.replaced), "new");
        for (const auto& [link, to] : c.links) {
            // A rename onto the link's own name would turn the link into a regular file. Each link
            // in a chain must still be one, with its destination unchanged.
            ASSERT_TRUE(fs::is_symlink(folder.path(link))) << link;
            EXPECT_EQ(fs::read_symlink(folder.path(link)).string(), destination(to)) << link;
        }
    }
}

TEST(SafeFileWriter, RefusesUnusableTarget)
{
    struct Case {
        const char* name;
        // Prepares the folder for the case. The target is then tried exactly once, and the error
        // is expected from the constructor, before anything is written.
        std::function<void(const TempFolder&)> make;
        std::string target;
        std::errc expected;
    };
    const Case cases[] = {
        {"folder", [](const TempFolder& f) { fs::create_directory(f.path("dir")); }, "dir", std::errc::is_a_directory},
        {"link to a folder",
         [](const TempFolder& f) {
             fs::create_directory(f.path("dir"));
             fs::create_symlink("dir", f.path("link"));
         },
         "link", std::errc::is_a_directory},
        {"fifo", [](const TempFolder& f) { ASSERT_EQ(::mkfifo(f.path("pipe").c_str(), 0644), 0); }, "pipe",
         std::errc::invalid_argument},
        {"missing folder", [](const TempFolder&) {}, "missing/new.txt", std::errc::no_such_file_or_directory},
        {"link loop",
         [](const TempFolder& f) {
             // Each link leads to the other, so following them never reaches a file, and the
             // system gives up with ELOOP.
             fs::create_symlink("b", f.path("a"));
             fs::create_symlink("a", f.path("b"));
         },
         "a", std::errc::too_many_symbolic_link_levels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.make(folder);
        // Taken after the case has set up its folder, so a difference later on can only come from
        // the refused writer.
        const Names before = folder.entries();

        try {
            SafeFileWriter writer(folder.path(c.target));
            ADD_FAILURE() << "accepted " << c.target;
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code(), c.expected) << e.what();
        }
        EXPECT_EQ(folder.entries(), before);
    }
}

TEST(SafeFileWriter, KeepsOldFileWhenWriteFails)
{
    for (const files::Durability durability : durabilities) {
        SCOPED_TRACE(name_of(durability));
        TempFolder folder;
        folder.write("target.txt", "old");
        SafeFileWriter writer(folder.path("target.txt"), durability);
        {
            // 65536 bytes against a limit of 4096: the file can take the beginning of the text
            // before the system refuses more, which leaves partial content in the temporary file.
            // The limit is lifted at the end of this block, so the failure of the commit below
            // must come from the earlier write and not from the limit.
            FileSizeLimit limit(4096);
            const std::string big(64 * 1024, 'x');
            try {
                write_text(writer, big);
                ADD_FAILURE() << "write past the file size limit succeeded";
            } catch (const std::system_error& e) {
                EXPECT_EQ(e.code(), std::errc::file_too_large) << e.what();
            }
        }
        // A caller that commits anyway must not put the partial content in place.
        EXPECT_THROW(writer.commit(), std::system_error);

        EXPECT_EQ(folder.read("target.txt"), "old");
        // The writer is still alive here, so the temporary file must already have been removed by
        // the failure itself and not by the destructor.
        EXPECT_EQ(folder.entries(), Names{"target.txt"});
    }
}

TEST(SafeFileWriter, KeepsOldFileWhenCommitFails)
{
    for (const files::Durability durability : durabilities) {
        SCOPED_TRACE(name_of(durability));
        TempFolder folder;
        folder.write("target.txt", "old");
        SafeFileWriter writer(folder.path("target.txt"), durability);
        write_text(writer, "new");
        // The target turns into a folder after the writer checked it, so the rename fails.
        fs::remove(folder.path("target.txt"));
        // A regular file cannot be renamed over a folder; the system answers EISDIR. The file
        // inside shows that the folder was not cleared to make room.
        fs::create_directory(folder.path("target.txt"));
        folder.write("target.txt/inside.txt", "kept");

        try {
            writer.commit();
            ADD_FAILURE() << "commit over a folder succeeded";
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code(), std::errc::is_a_directory) << e.what();
        }

        EXPECT_EQ(folder.read("target.txt/inside.txt"), "kept");
        EXPECT_EQ(folder.entries(), Names{"target.txt"});
    }
}

TEST(SafeFileWriter, RemovesTemporaryFileWithoutCommit)
{
    TempFolder folder;
    folder.write("target.txt", "old");
    {
        SafeFileWriter writer(folder.path("target.txt"));
        write_text(writer, "abandoned");
        // The target and one temporary file. Being in the same folder keeps both on one file
        // system, without which a rename could not replace the target in one step.
        EXPECT_EQ(folder.entries().size(), 2u) << "the temporary file lives beside the target";
    }

    EXPECT_EQ(folder.read("target.txt"), "old");
    EXPECT_EQ(folder.entries(), Names{"target.txt"});
}

// One call at a time fails, at each step a replacement goes through: the failure names the step
// and the system's error, the old file stays as it was, with its attribute, and no temporary
// file is left.
TEST(SafeFileWriter, EveryFailedCallIsToldWithItsStepAndKeepsTheOldFile)
{
    // Errors of close count as the write step, since a file system may report only then that
    // earlier data could not be stored. The fsync cases apply to both durabilities: leaving the
    // folder to a later sync does not excuse the file's own.
    const struct {
        Call call;
        const char* path_part;  // the temporary file's name starts with ".target.txt."
        int error;
        files::Step step;
    } cases[] = {
        {Call::open, ".target.txt.", EACCES, files::Step::create},
        {Call::open, ".target.txt.", EMFILE, files::Step::create},
        {Call::write, ".target.txt.", ENOSPC, files::Step::write},
        {Call::write, ".target.txt.", EDQUOT, files::Step::write},
        {Call::write, ".target.txt.", EIO, files::Step::write},
        {Call::fchown, ".target.txt.", EPERM, files::Step::owner},
        {Call::fchmod, ".target.txt.", EPERM, files::Step::mode},
        {Call::fsetxattr, ".target.txt.", ENOTSUP, files::Step::attributes},
        {Call::fsetxattr, ".target.txt.", ENOSPC, files::Step::attributes},
        {Call::fsync, ".target.txt.", EIO, files::Step::sync},
        {Call::fsync, ".target.txt.", ENOSPC, files::Step::sync},
        {Call::close, ".target.txt.", EIO, files::Step::write},
        {Call::close, ".target.txt.", EDQUOT, files::Step::write},
        {Call::rename, "target.txt", EIO, files::Step::rename},
        {Call::rename, "target.txt", EXDEV, files::Step::rename},
    };
    const TempFolder probe;
    // Holds the reason when attributes or ACLs cannot be used here, and nothing when they can. The
    // separate folder serves only this question.
    const std::optional<std::string> no_attributes = missing_acl_support(probe.path(""));
    for (const auto& c : cases) {
        // The owner is given only by root, the attributes only where the file system has them.
        if (c.call == Call::fchown && ::geteuid() != 0) {
            // GTEST_SKIP would end the whole test, so a single case is skipped with a printed line
            // and `continue`.
            std::cout << "[ SKIPPED  ] a failed fchown: only root gives a file its owner\n";
            continue;
        }
        if (c.call == Call::fsetxattr && no_attributes) {
            std::cout << "[ SKIPPED  ] a failed fsetxattr: " << *no_attributes << "\n";
            continue;
        }
        for (const files::Durability durability : durabilities) {
            SCOPED_TRACE(testing::Message() << name_of(durability) << ", " << call_name(c.call) << " "
                                            << std::strerror(c.error));
            TempFolder folder;
            folder.write("target.txt", "old");
            // Gives the writer an attribute to carry over, without which the fsetxattr cases might
            // never reach their call.
            if (!no_attributes) {
                ASSERT_TRUE(set_attribute(folder.path("target.txt"), "user.note", "kept"));
            }
            // Armed only now, after the old file and its attribute are in place, so that the setup
            // cannot use up the failure.
            const FailingCall failing(c.call, c.path_part, c.error);
            try {
                replace(folder.path("target.txt"), "new", durability);
                ADD_FAILURE() << "the replacement succeeded";
            } catch (const files::FileFailure& failure) {
                EXPECT_EQ(failure.step(), c.step);
                // The system's own number is compared, so a failure replaced by a later one, such
                // as an error while cleaning up, would be noticed.
                EXPECT_EQ(failure.code().value(), c.error);
                EXPECT_EQ(failure.file(), folder.path("target.txt"));
                EXPECT_EQ(failure.what(), std::string("cannot ") + files::step_name(c.step) + " " +
                                              folder.path("target.txt") + ": " + std::strerror(c.error));
            }
            // Without this, a call that the writer no longer makes could go untested.
            EXPECT_TRUE(failing.happened());
            EXPECT_EQ(folder.read("target.txt"), "old");
            if (!no_attributes) {
                EXPECT_EQ(attribute(folder.path("target.txt"), "user.note"), "kept");
            }
            EXPECT_EQ(folder.entries(), Names{"target.txt"});
        }
    }
}

// The group bits of a file with an ACL are the ACL's mask: carrying the mode alone would let the
// group write a file the ACL let one user write, and take that user's right away.
TEST(SafeFileWriter, KeepsTheAclAndExtendedAttributesOfTheReplacedFile)
{
    const TempFolder probe;
    if (const auto missing = missing_acl_support(probe.path("")))
        GTEST_SKIP() << *missing;
    // The cases differ in where an ACL can come from. A folder's default ACL is inherited by files
    // created in it, so the temporary file may start with entries that the old file never had;
    // they must go, or a user would gain rights through the replacement.
    const struct {
        const char* name;
        std::vector<std::string> file_acl;    // setfacl's arguments for the old file
        std::vector<std::string> folder_acl;  // for the folder, set after the old file was made
    } cases[] = {
        {"a 0640 file whose ACL lets one user write it", {"-m", "u:65534:rw"}, {}},
        {"a file without ACL in a folder whose default ACL lets a user write", {}, {"-d", "-m", "u:65534:rwx"}},
        {"a file whose own ACL lets a user read, in such a folder", {"-m", "u:65534:r"}, {"-d", "-m", "u:65534:rwx"}},
        {"a file with an attribute only", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("target.txt", "old", 0640);
        const std::string target = folder.path("target.txt");
        ASSERT_TRUE(set_attribute(target, "user.origin", "the old file"));
        if (!c.file_acl.empty()) {
            ASSERT_TRUE(set_acl(c.file_acl, target));
        }
        if (!c.folder_acl.empty()) {
            // Set after the old file was made, so the old file does not inherit it but the
            // temporary file does.
            ASSERT_TRUE(set_acl(c.folder_acl, folder.path("")));
        }
        const std::string acl = acl_text(target);
        const mode_t mode = folder.mode("target.txt");
        // Two empty texts would compare equal below, so a failed reading of the ACL must stop the
        // case here.
        ASSERT_FALSE(acl.empty());

        replace(target, "new");

        EXPECT_EQ(folder.read("target.txt"), "new");
        // Compared as a whole text: a missing entry fails as surely as an additional one, and so
        // does a changed mask.
        EXPECT_EQ(acl_text(target), acl);
        EXPECT_EQ(folder.mode("target.txt"), mode);
        EXPECT_EQ(attribute(target, "user.origin"), "the old file");
        EXPECT_EQ(folder.entries(), Names{"target.txt"});
    }
}

namespace {

// What a replacement of the folder's target.txt by "new" gave: "replaced", or the failure's step
// and errno. Run in a child process as a user other than root (nobody, who then owns the folder
// and what is in it), so that the user's rights are what a plain user's are.
std::string replacement_by_plain_user(const TempFolder& folder)
{
    // The result travels as text through a pipe, because the child's memory is its own and its
    // expectations would not reach the parent's test.
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        std::string outcome = "cannot become a plain user";
        // The order matters: the files are handed over while the process is still root, then the
        // supplementary groups and the group id are changed, and the user id last, as without root
        // the earlier steps would be refused. If one step fails, the replacement is not tried and
        // the prepared text is reported. A process that is not root already counts as plain and
        // keeps its user.
        const bool plain = ::geteuid() != 0 ||
                           (::lchown(folder.path("").c_str(), 65534, 65534) == 0 &&
                            ::lchown(folder.path("target.txt").c_str(), 65534, 65534) == 0 &&
                            ::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0 &&
                            ::setresuid(65534, 65534, 65534) == 0);
        if (plain) {
            try {
                replace(folder.path("target.txt"), "new");
                outcome = "replaced";
            } catch (const files::FileFailure& failure) {
                outcome = std::string(files::step_name(failure.step())) + " " + std::strerror(failure.code().value());
            }
        }
        // The child leaves through _exit, which runs no destructors or exit handlers, so the
        // copies of the TempFolder and of the test framework it got from fork do nothing there.
        const ssize_t written = ::write(pipe_ends[1], outcome.data(), outcome.size());
        ::_exit(written == static_cast<ssize_t>(outcome.size()) ? 0 : 1);
    }
    ::close(pipe_ends[1]);
    std::string outcome;
    char buffer[256];
    // Reads until the end of the stream, which comes once no process holds the writing end; the
    // parent therefore closed its own copy first. An interrupted or failed read also ends the
    // loop. Waiting for the child only afterwards means it cannot hang on a full pipe.
    for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        outcome.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return outcome;
}

}  // namespace

// The folder would let the rename replace the file; the file's own rights decide, before a
// temporary file is made.
TEST(SafeFileWriter, RefusesAFileTheUserMayNotWrite)
{
    // The step in the outcome shows where it stopped: "replace" is the check of the file's own
    // rights, "create" the making of the temporary file. With 0464 the owner is refused although
    // the group may write, since the owner's bits alone count for the owner. With 0500 the file
    // may be written, but the folder takes no new entry.
    const struct {
        const char* name;
        mode_t file_mode;
        mode_t folder_mode;
        std::string outcome;
    } cases[] = {
        {"a file nobody may write", 0444, 0700, "replace Permission denied"},
        {"a file its group may write and its owner may not", 0464, 0700, "replace Permission denied"},
        {"a file its owner may write", 0644, 0700, "replaced"},
        {"a file in a folder its owner may not write", 0644, 0500, "create Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("target.txt", "old", c.file_mode);
        ASSERT_EQ(::chmod(folder.path("").c_str(), c.folder_mode), 0);

        EXPECT_EQ(replacement_by_plain_user(folder), c.outcome);

        // Gives the folder back its full rights after the 0500 case, before the checks and the
        // folder's end.
        ASSERT_EQ(::chmod(folder.path("").c_str(), 0700), 0);
        EXPECT_EQ(folder.read("target.txt"), c.outcome == "replaced" ? "new" : "old");
        EXPECT_EQ(folder.mode("target.txt"), c.file_mode);
        EXPECT_EQ(folder.entries(), Names{"target.txt"});
    }
}

// Root may write a 0444 file as far as the system is concerned, so asking the system for access
// would not be enough when the tests run as root. The refusal has to follow from the mode, which
// has no write bit for anyone.
TEST(SafeFileWriter, RefusesAFileNobodyMayWriteWhoeverRuns)
{
    TempFolder folder;
    folder.write("target.txt", "old", 0444);
    try {
        replace(folder.path("target.txt"), "new");
        ADD_FAILURE() << "replaced a read-only file";
    } catch (const files::FileFailure& failure) {
        // The step is `replace` and not `create`, so the refusal comes before a temporary file is
        // attempted.
        EXPECT_EQ(failure.step(), files::Step::replace);
        EXPECT_EQ(failure.code(), std::errc::permission_denied);
        EXPECT_EQ(failure.what(), "cannot replace " + folder.path("target.txt") + ": Permission denied");
    }
    EXPECT_EQ(folder.read("target.txt"), "old");
    EXPECT_EQ(folder.entries(), Names{"target.txt"});
}

TEST(SafeFileWriter, InterruptedAndShortWritesAreCompleted)
{
    // Neither is a real failure. After EINTR the write has to be repeated, and after a short write
    // only the rest may follow: if 4 of the 11 bytes of "new content" were taken, the next write
    // starts at the fifth. Comparing the full text would reveal both lost and doubled bytes.
    for (const int error : {EINTR, short_write}) {
        SCOPED_TRACE(error == EINTR ? "interrupted" : "short");
        TempFolder folder;
        folder.write("target.txt", "old");
        const FailingCall failing(Call::write, ".target.txt.", error);
        replace(folder.path("target.txt"), "new content");
        EXPECT_TRUE(failing.happened());
        EXPECT_EQ(folder.read("target.txt"), "new content");
        EXPECT_EQ(folder.entries(), Names{"target.txt"});
    }
}
