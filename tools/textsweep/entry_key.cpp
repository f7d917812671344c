/*
 * Splits a path at its last slash and joins the folder's device and inode with the remaining name,
 * remembering the last folder looked up.
 */
#include "entry_key.h"

#include "args/reachable_path.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <system_error>

std::optional<EntryKey> EntryKeys::of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    if (folder != folder_) {
        folder_key_.reset();
        try {
            const ReachablePath where(folder);
            struct stat st {};
            // Flag 0 follows links, so a linked folder gives its target's key.
            if (::fstatat(where.folder(), where.name(), &st, 0) == 0) folder_key_ = EntryKey{st.st_dev, st.st_ino, {}};
        } catch (const std::system_error&) {
            // No key: the work on the path tells why it cannot reach it.
        }
        // Set after a failed lookup too, which is then not repeated.
        folder_ = std::move(folder);
    }
    if (!folder_key_) return std::nullopt;
    EntryKey key = *folder_key_;
    key.name = slash == std::string::npos ? path : path.substr(slash + 1);
    return key;
}
