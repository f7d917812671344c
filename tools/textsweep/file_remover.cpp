/*
 * Removes one name, or returns the error of the first step that fails; the unlink comes only after
 * the permission checks, which a link skips.
 */
#include "file_remover.h"

#include "args/reachable_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::error_code FileRemover::delete_file(const std::string& name) const {
    try {
        const ReachablePath path(name);
        struct stat st {};
        if (::fstatat(path.folder(), path.name(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {errno, std::generic_category()};
        // A file without a write bit is kept, as on the system whose tools this follows.
        if (!S_ISLNK(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return {EACCES, std::generic_category()};
        // Unlinking needs write permission on the folder, not on the file, so without this check a
        // file the user may not write could still go.
        if (!S_ISLNK(st.st_mode) && ::faccessat(path.folder(), path.name(), W_OK, 0) != 0)
            return {errno, std::generic_category()};
        if (::unlinkat(path.folder(), path.name(), 0) != 0) return {errno, std::generic_category()};
        return {};
    } catch (const std::system_error& e) {
        return e.code();
    }
}
