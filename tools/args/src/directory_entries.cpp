#include "directory_entries.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// d_type spares a stat per entry; file systems that do not fill it in get lstat.
DirectoryEntry::Kind kind_of(const std::string& path, unsigned char d_type) {
    if (d_type == DT_UNKNOWN) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) return DirectoryEntry::Kind::file;
        if (S_ISDIR(st.st_mode)) return DirectoryEntry::Kind::folder;
        d_type = S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
    }
    if (d_type == DT_DIR) return DirectoryEntry::Kind::folder;
    if (d_type != DT_LNK) return DirectoryEntry::Kind::file;
    struct stat target;
    return stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode) ? DirectoryEntry::Kind::folder_link
                                                                        : DirectoryEntry::Kind::file;
}

}  // namespace

std::vector<DirectoryEntry> directory_entries(const std::string& folder) {
    std::vector<DirectoryEntry> entries;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) return entries;
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    while (const dirent* e = readdir(dir.get())) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        entries.push_back({name, kind_of(prefix + name, e->d_type)});
    }
    std::ranges::sort(entries, {}, &DirectoryEntry::name);
    return entries;
}
