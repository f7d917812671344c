/*
 * Replaces several files through files::commit_together and checks that the group takes effect as
 * a whole or is undone. Each test fills a TempFolder, arms failing system calls where it needs
 * them, and runs replace_together, directly where success is expected and through
 * replace_together_catching where a failure is. The latter turns the exception into an Outcome,
 * which the test compares with what the folder then holds. Failing calls are armed after the old
 * files are written and before the replacement starts, so that they strike the replacement and not
 * the setup.
 */
#include "files/safe_file_writer.h"

#include "error_capture.h"

#include "testing/failing_call.h"
#include "testing/folder_sync_failure.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using files::SafeFileWriter;
using Names = std::vector<std::string>;

namespace {

// The files' new contents, each "new <name>", written and committed together.
void replace_together(const TempFolder& folder, const Names& names)
{
    // The writers are owned here and `committed` only borrows them, so this vector has to outlive
    // commit_together. Through unique_ptr each writer keeps its address while the vector grows.
    // When a constructor or a write throws halfway, unwinding destroys the writers made so far
    // without any commit.
    std::vector<std::unique_ptr<SafeFileWriter>> writers;
    std::vector<SafeFileWriter*> committed;
    for (const std::string& name : names) {
        writers.push_back(std::make_unique<SafeFileWriter>(folder.path(name)));
        const std::string text = "new " + name;
        writers.back()->write(text.data(), text.size());
        committed.push_back(writers.back().get());
    }
    files::commit_together(committed);
}

using Armed = std::vector<std::unique_ptr<FailingCall>>;

// Arms one more failing call; answers the calls armed so far.
std::vector<FailingCall*> arm(Armed& armed, Call call, const char* path_part, int error, int nth = 1)
{
    // Held by pointer, a FailingCall stays where it is when the vector grows, so pointers answered
    // earlier remain valid. The answer covers everything in `armed`, which lets a case that arms
    // two calls return the result of the second arm() alone.
    armed.push_back(std::make_unique<FailingCall>(call, path_part, error, nth));
    std::vector<FailingCall*> calls;
    for (const auto& failing : armed)
        calls.push_back(failing.get());
    return calls;
}

// What replacing files that hold "old <name>", or do not exist, together came to.
struct Outcome {
    // Empty when the commit went through. A MixedReplacement is stored here as its FileFailure
    // part only, which is why its list has a field of its own.
    std::optional<files::FileFailure> failure;
    std::vector<files::UnrestoredFile> not_restored;

    Names not_restored_files() const
    {
        Names files;
        for (const files::UnrestoredFile& lost : not_restored) {
            // An expectation and not an assertion, so a wrong step is reported while the list of
            // paths still comes out complete.
            EXPECT_EQ(lost.failure.step(), files::Step::restore);
            files.push_back(lost.failure.file());
        }
        return files;
    }
};

Outcome replace_together_catching(const TempFolder& folder, const Names& names)
{
    Outcome outcome;
    try {
        replace_together(folder, names);
    } catch (const files::MixedReplacement& mixed) {
        // The handler for MixedReplacement comes first, so that the list of unrestored files is
        // taken along; the handler below would leave it empty. The list is copied because the
        // exception is gone once the handler ends.
        outcome.failure = mixed;
        outcome.not_restored = mixed.not_restored();
    } catch (const files::FileFailure& failure) {
        outcome.failure = failure;
    }
    return outcome;
}

}  // namespace

// One target exists and the other does not, so both kinds go through the same commit. The exact
// list of entries shows that no temporary file or link to old content stays behind.
TEST(CommitTogether, ReplacesEveryFile)
{
    TempFolder folder;
    folder.write("first", "old first");
    replace_together(folder, {"first", "second"});
    EXPECT_EQ(folder.read("first"), "new first");
    EXPECT_EQ(folder.read("second"), "new second");
    EXPECT_EQ(folder.entries(), (Names{"first", "second"}));
}

// Whatever fails, every file holds its old content or none, as before, and nothing is left
// beside them; only a file whose old content cannot be put back is told as mixed, and its old
// content stays beside it where a link to it could be made.
TEST(CommitTogether, ReplacesAllOrNone)
{
    // The path part picks the call to fail: "/.first." occurs in the names made beside the file,
    // "/first" only in the target's own path, as the dot keeps the two apart. `not_restored` names
    // the files expected to keep their new content, and `old_content_lost` says that no link to
    // the old content is expected either.
    const struct {
        const char* name;
        std::vector<FailingCall*> (*arm)(Armed&);
        files::Step step;
        const char* failed_file;
        int error;
        Names not_restored;
        bool old_content_lost = false;
    } cases[] = {
        {"the first file cannot be created",
         [](Armed& f) { return arm(f, Call::open, "/.first.", EACCES); }, files::Step::create, "first", EACCES, {}},
        {"the second file cannot be written",
         [](Armed& f) { return arm(f, Call::write, "/.second.", ENOSPC); }, files::Step::write, "second", ENOSPC, {}},
        {"the first file cannot be synced",
         [](Armed& f) { return arm(f, Call::fsync, "/.first.", EIO); }, files::Step::sync, "first", EIO, {}},
        {"the second file cannot be closed",
         [](Armed& f) { return arm(f, Call::close, "/.second.", EDQUOT); }, files::Step::write, "second", EDQUOT, {}},
        {"the first rename fails",
         [](Armed& f) { return arm(f, Call::rename, "/first", EIO); }, files::Step::rename, "first", EIO, {}},
        {"the second rename fails, the first is put back",
         [](Armed& f) { return arm(f, Call::rename, "/second", EXDEV); }, files::Step::rename, "second", EXDEV, {}},
        {"the last rename fails, both before it are put back",
         [](Armed& f) { return arm(f, Call::rename, "/third", EIO); }, files::Step::rename, "third", EIO, {}},
        {"the second rename fails, and no link to the first's old content can be made",
         [](Armed& f) {
             // The answer of this arm() can be dropped, as the next one lists both calls.
             arm(f, Call::link, "/.first.", EPERM);
             return arm(f, Call::rename, "/second", EIO);
         },
         files::Step::rename, "second", EIO, {"first"}, true},
        {"the second rename fails, and the first cannot be renamed back",
         [](Armed& f) {
             // The first rename onto "first" must succeed, or there would be nothing to undo. The
             // second that matches is the one that puts the old content back, hence the 2.
             arm(f, Call::rename, "/first", EIO, 2);
             return arm(f, Call::rename, "/second", EIO);
         },
         files::Step::rename, "second", EIO, {"first"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // No "second" is written, so each case also has a target without old content between two
        // that have some.
        folder.write("first", "old first");
        folder.write("third", "old third");
        std::vector<std::unique_ptr<FailingCall>> failing;
        // Declared after the folder, the failing calls are destroyed before it.
        const std::vector<FailingCall*> armed = c.arm(failing);

        const Outcome outcome = replace_together_catching(folder, {"first", "second", "third"});

        // A case whose armed call was never reached would prove nothing about that failure.
        for (const FailingCall* call : armed)
            EXPECT_TRUE(call->happened());
        ASSERT_TRUE(outcome.failure);
        EXPECT_EQ(outcome.failure->step(), c.step);
        EXPECT_EQ(outcome.failure->file(), folder.path(c.failed_file));
        EXPECT_EQ(outcome.failure->code().value(), c.error) << std::strerror(outcome.failure->code().value());
        Names expected_not_restored;
        for (const std::string& name : c.not_restored)
            expected_not_restored.push_back(folder.path(name));
        EXPECT_EQ(outcome.not_restored_files(), expected_not_restored);
        // "first" is the one file the cases list as not restored, so an empty list is enough to
        // tell which content it holds. "third" is renamed last, so no case gets to keep new
        // content in it.
        EXPECT_EQ(folder.read("first"), c.not_restored.empty() ? "old first" : "new first");
        EXPECT_EQ(folder.read("third"), "old third");
        Names entries = folder.entries();
        // Each link to old content that was kept is checked and then struck from the listing, so
        // the final comparison holds for the mixed cases too: "first" and "third" remain, and
        // "second", which did not exist, must not appear.
        for (const files::UnrestoredFile& lost : outcome.not_restored) {
            EXPECT_TRUE(lost.existed);
            EXPECT_EQ(lost.old_content.empty(), c.old_content_lost);
            if (lost.old_content.empty())
                continue;
            EXPECT_EQ(lost.old_content.rfind(folder.path(".first."), 0), 0u) << lost.old_content;
            // Cutting off the length of folder.path("") turns the full path into a name relative
            // to the folder, such as ".first." and what follows it, the form that read() and
            // entries() use.
            EXPECT_EQ(folder.read(lost.old_content.substr(folder.path("").size())), "old first");
            std::erase(entries, lost.old_content.substr(folder.path("").size()));
        }
        EXPECT_EQ(entries, (Names{"first", "third"}));
    }
}

// Without old content to put back, undoing the rename of "first" means removing it. The failure of
// the second rename must then look like a plain one, with nothing listed as unrestored.
TEST(CommitTogether, AFileThatDidNotExistIsRemovedAgainWhenALaterRenameFails)
{
    TempFolder folder;
    folder.write("second", "old second");
    const FailingCall failing(Call::rename, "/second", EIO);
    const Outcome outcome = replace_together_catching(folder, {"first", "second"});
    EXPECT_TRUE(failing.happened());
    ASSERT_TRUE(outcome.failure);
    EXPECT_TRUE(outcome.not_restored.empty());
    EXPECT_EQ(folder.read("second"), "old second");
    EXPECT_EQ(folder.entries(), Names{"second"});
}

TEST(CommitTogether, ANewFileThatCannotBeRemovedAgainIsToldAsNew)
{
    TempFolder folder;
    folder.write("second", "old second");
    const FailingCall failing_rename(Call::rename, "/second", EIO);
    // "/first" does not match names that start with "/.first.", so only the removal of the target
    // fails and temporary files can still be cleared away.
    const FailingCall failing_unlink(Call::unlink, "/first", EBUSY);
    const Outcome outcome = replace_together_catching(folder, {"first", "second"});
    EXPECT_TRUE(failing_unlink.happened());
    ASSERT_EQ(outcome.not_restored.size(), 1u);
    EXPECT_EQ(outcome.not_restored_files(), Names{folder.path("first")});
    // An empty old_content alone would be ambiguous: it also stands for an old file to which no
    // link could be made. `existed` tells the two apart.
    EXPECT_FALSE(outcome.not_restored.front().existed);
    EXPECT_EQ(outcome.not_restored.front().old_content, "");
    EXPECT_EQ(folder.read("first"), "new first");
    EXPECT_EQ(folder.read("second"), "old second");
    EXPECT_EQ(folder.entries(), (Names{"first", "second"}));
}

TEST(CommitTogether, SyncsTheFolderOnceForAllItsFiles)
{
    TempFolder folder;
    ErrorCapture errors(folder.path("errors.txt"));
    {
        // With folder syncs failing, each attempt is expected to leave a warning, so counting
        // warnings counts syncs: two files in one folder must give one. The block ends the failure
        // before the capture is read.
        const FolderSyncFailure failure(EIO);
        replace_together(folder, {"first", "second"});
    }
    const std::string warnings = errors.finish();
    EXPECT_EQ(folder.read("first"), "new first");
    EXPECT_EQ(folder.read("second"), "new second");
    EXPECT_EQ(times_in(warnings, "could not be synced"), 1u) << warnings;
}
