#include "args/reachable_path.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

// The folder that `path` names, opened piece by piece, each relative to the one before and as
// long as one call takes; no name in a path comes near that length, so each piece ends at a
// slash. O_PATH opens only the way to a folder, which needs no right to read it.
int open_folder(const std::string& path) {
    int folder = AT_FDCWD;
    for (std::size_t at = 0; at < path.size();) {
        std::size_t end = path.size();
        if (end - at >= PATH_MAX) end = path.rfind('/', at + PATH_MAX - 1);
        int error = ENAMETOOLONG;
        int next = -1;
        if (end != std::string::npos && end > at) {
            next = ::openat(folder, path.substr(at, end - at).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            error = errno;
        }
        if (folder != AT_FDCWD) ::close(folder);
        if (next < 0) throw std::system_error(error, std::generic_category(), path);
        folder = next;
        for (at = end; at < path.size() && path[at] == '/';) ++at;
    }
    return folder;
}

}  // namespace

ReachablePath::ReachablePath(const std::string& path) : folder_(AT_FDCWD), path_(path) {
    if (path.size() < PATH_MAX) return;
    // A trailing slash stays with the last name, which then has to be a folder. A path without
    // a folder part fails in the calls, as any name that long does.
    const std::size_t slash = path.rfind('/', path.size() - 2);
    if (slash == std::string::npos) return;
    folder_ = open_folder(path.substr(0, slash + 1));
    path_ = "/proc/self/fd/" + std::to_string(folder_) + "/";
    name_start_ = path_.size();
    path_ += path.substr(slash + 1);
}

ReachablePath::~ReachablePath() {
    if (folder_ != AT_FDCWD) ::close(folder_);
}

int ReachablePath::folder() const {
    return folder_;
}

const char* ReachablePath::name() const {
    return path_.c_str() + name_start_;
}

const std::string& ReachablePath::path() const {
    return path_;
}

bool ReachablePath::is_long() const {
    return folder_ != AT_FDCWD;
}
