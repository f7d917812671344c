#include "directory_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// opendir would look the folder up once more with fstat, a system call per folder that a walk
// through thousands of them feels; the entries come straight from the descriptor instead.
class FolderDescriptor {
public:
    explicit FolderDescriptor(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderDescriptor(const FolderDescriptor&) = delete;
    FolderDescriptor& operator=(const FolderDescriptor&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

// d_type spares a stat per entry; file systems that do not fill it in get one. Entries are looked
// up from the open folder, which costs no path to build and no walk down the folder's path.
DirectoryEntry::Kind kind_of(int folder, const char* name, unsigned char d_type) {
    if (d_type == DT_UNKNOWN) {
        struct stat st;
        if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return DirectoryEntry::Kind::file;
        if (S_ISDIR(st.st_mode)) return DirectoryEntry::Kind::folder;
        d_type = S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
    }
    if (d_type == DT_DIR) return DirectoryEntry::Kind::folder;
    if (d_type != DT_LNK) return DirectoryEntry::Kind::file;
    struct stat target;
    return ::fstatat(folder, name, &target, 0) == 0 && S_ISDIR(target.st_mode) ? DirectoryEntry::Kind::folder_link
                                                                              : DirectoryEntry::Kind::file;
}

}  // namespace

std::vector<DirectoryEntry> directory_entries(const std::string& folder) {
    std::vector<DirectoryEntry> entries;
    const FolderDescriptor dir(folder);
    if (dir.fd() < 0) return entries;
    alignas(dirent64) std::array<char, 32 << 10> buffer;
    for (;;) {
        const ssize_t filled = ::getdents64(dir.fd(), buffer.data(), buffer.size());
        if (filled <= 0) break;
        for (ssize_t at = 0; at < filled;) {
            const auto* e = reinterpret_cast<const dirent64*>(buffer.data() + at);
            at += e->d_reclen;
            const std::string_view name = e->d_name;
            if (name == "." || name == "..") continue;
            entries.push_back({std::string(name), kind_of(dir.fd(), e->d_name, e->d_type)});
        }
    }
    std::ranges::sort(entries, {}, &DirectoryEntry::name);
    return entries;
}
