/*
 * Tells whether a name leads to something, be it a file or a folder; a link that leads nowhere
 * counts as absent.
 */
#include "args/file_system.h"

#include "args/reachable_path.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <system_error>

bool FILE_SYSTEM::file_exists(const std::string& name) {
    try {
        const ReachablePath path(name);
        struct stat st;
        return ::fstatat(path.folder(), path.name(), &st, 0) == 0;
    } catch (const std::system_error&) {
        return false;
    }
}
