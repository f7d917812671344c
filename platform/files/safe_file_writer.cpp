#include "files/safe_file_writer.h"

#include "extended_attributes.h"
#include "temporary_files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <unordered_set>
#include <utility>
#include <vector>

namespace files {
namespace {

// Linux gives up after 40 links in one lookup; following them by hand keeps the same limit.
constexpr int max_symlinks = 40;
// Leaves room for the dot and the random suffix within NAME_MAX.
constexpr std::size_t max_kept_name = 200;
constexpr int max_temp_attempts = 100;

[[noreturn]] void fail(Step step, const std::string& file, int err = errno)
{
    throw FileFailure(step, file, err);
}

// Everything up to and including the last '/', empty for a bare name.
std::string folder_prefix(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string file_name(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void require_regular(const struct stat& st, const std::string& path)
{
    if (S_ISDIR(st.st_mode))
        fail(Step::create, path, EISDIR);
    if (!S_ISREG(st.st_mode))
        fail(Step::create, path, EINVAL);
}

std::string link_destination(const std::string& link)
{
    std::string destination(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.c_str(), destination.data(), destination.size());
    if (length < 0)
        fail(Step::create, link);
    if (static_cast<std::size_t>(length) == destination.size())
        fail(Step::create, link, ENAMETOOLONG);
    destination.resize(static_cast<std::size_t>(length));
    // A relative destination is relative to the folder holding the link, not to ours.
    return destination.front() == '/' ? destination : folder_prefix(link) + destination;
}

// Follows links by hand rather than through realpath() because a dangling link's destination
// is a valid target: it gets created.
std::string resolve_target(std::string path)
{
    if (path.empty())
        fail(Step::create, path, ENOENT);
    for (int links = 0;; ++links) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) {
            // A missing folder shows up when the temporary file is created beside the target.
            if (errno == ENOENT)
                return path;
            fail(Step::create, path);
        }
        if (!S_ISLNK(st.st_mode)) {
            require_regular(st, path);
            return path;
        }
        if (links == max_symlinks)
            fail(Step::create, path, ELOOP);
        path = link_destination(path);
    }
}

std::string random_suffix()
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    std::string suffix(8, '\0');
    for (char& c : suffix)
        c = alphabet[pick(engine)];
    return suffix;
}

// A hidden name beside the target, for its temporary file or the link to its old content.
std::string name_beside(const std::string& target)
{
    return folder_prefix(target) + '.' + file_name(target).substr(0, max_kept_name) + '.' + random_suffix();
}

struct TempFile {
    int fd;
    std::string path;
    std::size_t note;
};

// The same folder keeps the final rename on one file system, where it is atomic. Only the owner
// may read the new content until commit gives it its final mode: the target's own mode could
// let in a group the temporary file belongs to and the target does not. The file and the note
// of its name come into being together, so an interrupt finds every temporary file.
TempFile create_temp_file(const std::string& target)
{
    for (int attempt = 0; attempt < max_temp_attempts; ++attempt) {
        std::string path = name_beside(target);
        const UninterruptedSection section;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            try {
                const std::size_t note = note_temporary_file(path);
                return {fd, std::move(path), note};
            } catch (...) {
                ::close(fd);
                ::unlink(path.c_str());
                throw;
            }
        }
        if (errno != EEXIST)
            fail(Step::create, target);
    }
    fail(Step::create, target, EEXIST);
}

// The kernel reports the mask in /proc; asking umask() itself means changing it for a moment,
// which another thread creating a file then would feel.
mode_t current_umask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The new file grants what the old one granted: its owner (when running as root), its mode and
// its ACL and other extended attributes. The mode's group bits of a file with an ACL are the
// ACL's mask, so the ACL comes last, over the mode it agrees with.
void take_owner_mode_and_attributes(int fd, const std::string& target)
{
    struct stat st;
    if (::stat(target.c_str(), &st) != 0) {
        if (errno != ENOENT)
            fail(Step::create, target);
        // A new file gets the mode any other new file would get.
        if (::fchmod(fd, 0666 & ~current_umask()) != 0)
            fail(Step::mode, target);
        return;
    }
    require_regular(st, target);
    if (::geteuid() == 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0)
        fail(Step::owner, target);
    // fchown() clears the set-user-ID and set-group-ID bits, so the mode comes after it.
    if (::fchmod(fd, st.st_mode & 07777) != 0)
        fail(Step::mode, target);
    copy_extended_attributes(target, fd, target);
}

// A file that gives nobody the right to write it is read-only, for root too, as for the tools
// that refuse to change such a file; otherwise the user's own rights decide. The folder's rights
// alone would let the rename replace it.
void refuse_read_only(const std::string& target)
{
    struct stat st;
    if (::stat(target.c_str(), &st) != 0)
        return;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        fail(Step::replace, target, EACCES);
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        fail(Step::replace, target);
}

// A rename lasts through a crash only once the folder itself is on disk. By then the file holds
// its new content, so a failure here is no failed write: it is told as a warning.
void sync_folder(const std::string& target)
{
    const std::string prefix = folder_prefix(target);
    const std::string folder = prefix.empty() ? "." : prefix;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int err = fd < 0 || ::fsync(fd) != 0 ? errno : 0;
    if (fd >= 0)
        ::close(fd);
    if (err != 0)
        std::fprintf(stderr, "%s: warning: %s was written, but folder %s could not be synced (%s); "
                             "a crash of the machine may lose the change\n",
                     program_invocation_short_name, target.c_str(), folder.c_str(), std::strerror(err));
}

// The old content of a target, reached through a link beside it until the replacement is done,
// so that a replacement can be undone. A link whose content could not be put back stays: it is
// then the only copy of the old content.
class OldContent {
public:
    // Within an UninterruptedSection, as the cleanup does not know the link.
    explicit OldContent(const std::string& target) : target_(target)
    {
        for (int attempt = 0; attempt < max_temp_attempts; ++attempt) {
            std::string path = name_beside(target);
            if (::link(target.c_str(), path.c_str()) == 0) {
                link_ = std::move(path);
                return;
            }
            if (errno != EEXIST) {
                // No target: putting back is removing the new file.
                existed_ = errno != ENOENT;
                link_error_ = errno;
                return;
            }
        }
        link_error_ = EEXIST;
    }
    ~OldContent()
    {
        if (!link_.empty() && !kept_)
            ::unlink(link_.c_str());
    }
    OldContent(const OldContent&) = delete;
    OldContent& operator=(const OldContent&) = delete;

    // Nothing when the old content is back in place.
    std::optional<UnrestoredFile> put_back()
    {
        const std::optional<int> error = put_back_error();
        if (!error)
            return std::nullopt;
        kept_ = true;
        return UnrestoredFile{FileFailure(Step::restore, target_, *error), existed_, link_};
    }

private:
    std::optional<int> put_back_error()
    {
        if (!existed_)
            return ::unlink(target_.c_str()) == 0 ? std::nullopt : std::optional<int>(errno);
        if (link_.empty())
            return link_error_;
        if (::rename(link_.c_str(), target_.c_str()) != 0)
            return errno;
        link_.clear();
        return std::nullopt;
    }

    std::string target_;
    std::string link_;
    bool existed_ = true;
    bool kept_ = false;
    int link_error_ = 0;
};

}  // namespace

SafeFileWriter::SafeFileWriter(const std::string& target, Durability durability)
    : target_path_(resolve_target(target)), durability_(durability)
{
    refuse_read_only(target_path_);
    TempFile temp = create_temp_file(target_path_);
    fd_ = temp.fd;
    temp_path_ = std::move(temp.path);
    temp_note_ = temp.note;
}

SafeFileWriter::~SafeFileWriter()
{
    discard();
}

int SafeFileWriter::fd() const
{
    return fd_;
}

const std::string& SafeFileWriter::target_path() const
{
    return target_path_;
}

void SafeFileWriter::write(const void* data, std::size_t size)
{
    if (fd_ < 0)
        fail(Step::write, target_path_, EBADF);
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd_, bytes, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            discard();
            fail(Step::write, target_path_, err);
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void SafeFileWriter::make_ready()
{
    if (fd_ < 0)
        fail(Step::write, target_path_, EBADF);
    try {
        // Synced after the rights, so that a crash cannot leave the new content with other ones.
        take_owner_mode_and_attributes(fd_, target_path_);
        if (::fsync(fd_) != 0)
            fail(Step::sync, target_path_);
        // Linux releases the descriptor even when close() fails, so it is never closed twice.
        if (::close(std::exchange(fd_, -1)) != 0)
            fail(Step::write, target_path_);
    } catch (...) {
        discard();
        throw;
    }
}

std::optional<int> SafeFileWriter::rename_over_target() noexcept
{
    if (::rename(temp_path_.c_str(), target_path_.c_str()) != 0)
        return errno;
    temp_path_.clear();
    forget_temporary_file(temp_note_);
    return std::nullopt;
}

void SafeFileWriter::commit()
{
    make_ready();
    std::optional<int> error;
    {
        const UninterruptedSection section;
        error = rename_over_target();
    }
    if (error) {
        discard();
        fail(Step::rename, target_path_, *error);
    }
    if (durability_ == Durability::synced)
        sync_folder(target_path_);
}

// Cleanup runs after a failure already being reported or after the caller gave up,
// so its own errors have nobody to go to.
void SafeFileWriter::discard() noexcept
{
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    if (temp_path_.empty())
        return;
    const UninterruptedSection section;
    ::unlink(std::exchange(temp_path_, std::string()).c_str());
    forget_temporary_file(temp_note_);
}

void commit_together(std::span<SafeFileWriter* const> writers)
{
    std::vector<std::string> synced_targets;
    try {
        for (SafeFileWriter* writer : writers) {
            if (writer->durability_ == Durability::synced)
                synced_targets.push_back(writer->target_path_);
            writer->make_ready();
        }
    } catch (...) {
        for (SafeFileWriter* writer : writers)
            writer->discard();
        throw;
    }
    std::optional<FileFailure> failure;
    std::vector<UnrestoredFile> not_restored;
    {
        const UninterruptedSection section;
        std::vector<std::unique_ptr<OldContent>> old_contents;
        for (SafeFileWriter* writer : writers)
            old_contents.push_back(std::make_unique<OldContent>(writer->target_path_));
        for (std::size_t i = 0; i < writers.size() && !failure; ++i) {
            const std::optional<int> error = writers[i]->rename_over_target();
            if (!error)
                continue;
            failure.emplace(Step::rename, writers[i]->target_path_, *error);
            for (std::size_t done = 0; done < i; ++done)
                if (std::optional<UnrestoredFile> mixed = old_contents[done]->put_back())
                    not_restored.push_back(std::move(*mixed));
        }
    }
    for (SafeFileWriter* writer : writers)
        writer->discard();
    sync_folders(synced_targets);
    if (!not_restored.empty())
        throw MixedReplacement(*failure, std::move(not_restored));
    if (failure)
        throw *failure;
}

void sync_folders(std::span<const std::string> files)
{
    std::unordered_set<std::string> synced;
    for (const std::string& file : files)
        if (synced.insert(folder_prefix(file)).second)
            sync_folder(file);
}

std::string replaced_path(const std::string& target)
{
    return resolve_target(target);
}

void replace_file(const std::string& target, std::string_view content)
{
    SafeFileWriter writer(target);
    writer.write(content.data(), content.size());
    writer.commit();
}

}  // namespace files
