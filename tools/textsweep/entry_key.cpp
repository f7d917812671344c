#include "entry_key.h"

#include <sys/stat.h>

std::optional<EntryKey> EntryKeys::of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    if (folder != folder_) {
        struct stat st {};
        folder_key_.reset();
        if (::stat(folder.c_str(), &st) == 0) folder_key_ = EntryKey{st.st_dev, st.st_ino, {}};
        folder_ = std::move(folder);
    }
    if (!folder_key_) return std::nullopt;
    EntryKey key = *folder_key_;
    key.name = slash == std::string::npos ? path : path.substr(slash + 1);
    return key;
}
