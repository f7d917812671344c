#include "directory_entries.h"

#include "args/reachable_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <new>
#include <string_view>
#include <system_error>

namespace {

// opendir would look the folder up once more with fstat, a system call per folder that a walk
// through thousands of them feels; the entries come straight from the descriptor instead.
class FolderDescriptor {
public:
    explicit FolderDescriptor(const ReachablePath& folder)
        : fd_(::openat(folder.folder(), folder.name(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderDescriptor(const FolderDescriptor&) = delete;
    FolderDescriptor& operator=(const FolderDescriptor&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

DirectoryEntry::Kind kind_of_type(unsigned char d_type) {
    switch (d_type) {
        case DT_REG: return DirectoryEntry::Kind::file;
        case DT_DIR: return DirectoryEntry::Kind::folder;
        default: return DirectoryEntry::Kind::other;
    }
}

DirectoryEntry::Kind kind_of_mode(mode_t mode) {
    if (S_ISREG(mode)) return DirectoryEntry::Kind::file;
    if (S_ISDIR(mode)) return DirectoryEntry::Kind::folder;
    return DirectoryEntry::Kind::other;
}

// d_type spares a stat per entry; file systems that do not fill it in get one. Entries are looked
// up from the open folder, which costs no path to build and no walk down the folder's path. An
// entry that cannot be looked up is a file, so that the work on it tells why.
DirectoryEntry::Kind kind_of(int folder, const char* name, unsigned char d_type) {
    if (d_type == DT_UNKNOWN) {
        struct stat st;
        if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return DirectoryEntry::Kind::file;
        if (!S_ISLNK(st.st_mode)) return kind_of_mode(st.st_mode);
        d_type = DT_LNK;
    }
    if (d_type != DT_LNK) return kind_of_type(d_type);
    struct stat target;
    if (::fstatat(folder, name, &target, 0) != 0) return DirectoryEntry::Kind::file;
    const DirectoryEntry::Kind kind = kind_of_mode(target.st_mode);
    return kind == DirectoryEntry::Kind::folder ? DirectoryEntry::Kind::folder_link : kind;
}

void read_entries(const std::string& folder, std::vector<DirectoryEntry>& entries) {
    const ReachablePath path(folder);
    const FolderDescriptor dir(path);
    if (dir.fd() < 0) throw std::system_error(errno, std::generic_category(), folder);
    alignas(dirent64) std::array<char, 32 << 10> buffer;
    for (;;) {
        const ssize_t filled = ::getdents64(dir.fd(), buffer.data(), buffer.size());
        if (filled < 0) throw std::system_error(errno, std::generic_category(), folder);
        if (filled == 0) break;
        for (ssize_t at = 0; at < filled;) {
            const auto* e = reinterpret_cast<const dirent64*>(buffer.data() + at);
            at += e->d_reclen;
            const std::string_view name = e->d_name;
            if (name == "." || name == "..") continue;
            entries.push_back({std::string(name), kind_of(dir.fd(), e->d_name, e->d_type)});
        }
    }
}

}  // namespace

// A folder that fails part way counts as unread: which of its entries came before the failure
// is down to the order the system lists them in.
FolderEntries directory_entries(const std::string& folder) {
    FolderEntries found;
    try {
        read_entries(folder, found.entries);
        std::ranges::sort(found.entries, {}, &DirectoryEntry::name);
    } catch (const std::system_error& e) {
        found = {{}, e.code().value()};
    } catch (const std::bad_alloc&) {
        found = {{}, ENOMEM};
    }
    return found;
}
