#pragma once

#include "files/file_failure.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace files {

// What commit does to make the replacement outlast a crash of the machine.
enum class Durability {
    // The data is synced before the rename and the folder after it.
    synced,
    // The data is synced before the rename, the folder not: a caller replacing many files syncs
    // each of their folders once, after the last rename, through sync_folders. Until then a crash
    // of the machine may leave the old content or the new one, each whole.
    data_synced,
};

// Replaces a file through a temporary file beside it, renamed over the target on commit,
// so a failed write never destroys what was there. The new file keeps the old one's owner,
// mode, ACL and other extended attributes. Every failure throws a FileFailure (a
// std::system_error carrying errno) that names the step: replace, create, write, owner, mode,
// attributes, sync or rename. The temporary file's name is noted where the interrupt cleanup
// (interrupt_cleanup.h) finds it.
class SafeFileWriter {
public:
    // Resolves the target (a symlink is followed to its final target, which is what gets replaced;
    // a dangling link's destination is created), refuses an existing target that is not a regular
    // file or that the user may not write, and creates the temporary file (O_CLOEXEC, mode 0600)
    // in the same folder.
    // Throws at step replace for a file the user may not write, before anything is written:
    // EACCES for a file that gives nobody the right to write it (root included) or that the
    // user's rights do not let him write, or the errno the check gives (EROFS). Throws at step
    // create for the rest: EISDIR for a folder, EINVAL for another non-regular target, ENOENT for
    // a missing folder, EACCES for a folder the user may not write.
    explicit SafeFileWriter(const std::string& target, Durability durability = Durability::synced);
    // Removes the temporary file unless committed.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // The temporary file's descriptor, for callers that write through it; a caller whose own
    // write fails must not commit. -1 once committed or discarded after a failure.
    int fd() const;
    // Whole write or a failure at step write; EINTR is retried. A failure removes the
    // temporary file, so nothing can be committed afterwards.
    void write(const void* data, std::size_t size);
    // Gives the new file the old file's owner (when running as root; step owner), mode (step
    // mode) and extended attributes, its ACL among them (step attributes), so that nobody gains
    // or loses a right; a new file gets 0666 & ~umask. Then syncs the data, closes the file,
    // renames it over the target and syncs the folder (when synced).
    // On failure the temporary file is removed and the target is untouched. After the rename the
    // file is replaced: a folder that cannot be synced is a warning on standard error naming the
    // folder, and commit succeeds.
    void commit();
    // The resolved path that gets replaced.
    const std::string& target_path() const;

private:
    friend void commit_together(std::span<SafeFileWriter* const> writers);

    // Everything commit does before the rename.
    void make_ready();
    // Renames the temporary file over the target; the errno of a failed rename.
    std::optional<int> rename_over_target() noexcept;
    void discard() noexcept;

    std::string target_path_;
    std::string temp_path_;
    std::size_t temp_note_ = 0;
    Durability durability_;
    int fd_ = -1;
};

// Replaces the files of several writers together, all or none: every temporary file is made
// ready as commit does (synced when its writer is) before the first rename, the renames run
// with signals held off, and each folder is synced once after them. When a rename fails, the
// files renamed before it get their old content back (a link to it is kept until the renames
// are done; a file that did not exist is removed again) and the rename's FileFailure is thrown.
// When an old content cannot be put back, MixedReplacement is thrown, naming the files that keep
// their new one and the links beside them that keep their old one, which stay for the user.
// A failure before the renames replaces nothing. The writers are done afterwards.
void commit_together(std::span<SafeFileWriter* const> writers);

// Syncs the folders holding the files, each once however many of the files it holds. After the
// renames a failure is no failed replacement: it is a warning on standard error, as in commit.
void sync_folders(std::span<const std::string> files);

// The path a SafeFileWriter for `target` replaces, as target_path() gives it; throws
// FileFailure at step create as the constructor does for a target it cannot resolve.
std::string replaced_path(const std::string& target);

// Replaces a file with the given content through a SafeFileWriter; throws FileFailure.
void replace_file(const std::string& target, std::string_view content);

}  // namespace files
