#pragma once

#include <string>

// A path as the system's calls can take it, however long. A path shorter than PATH_MAX is taken
// as it is, relative to the current folder. A longer one is reached through the folder of its last
// part, opened piece by piece, each piece short enough for one call; calls then go relative to that
// folder, which stays open as long as the object.
class ReachablePath {
public:
    // Throws std::system_error with the errno of the piece that cannot be opened.
    explicit ReachablePath(const std::string& path);
    ~ReachablePath();
    ReachablePath(const ReachablePath&) = delete;
    ReachablePath& operator=(const ReachablePath&) = delete;

    // AT_FDCWD, or the open folder that name() is relative to.
    int folder() const;
    const char* name() const;
    // A path that names the same entry for calls that take no folder: the path itself, or one
    // through /proc/self/fd that holds as long as the object.
    const std::string& path() const;
    // Reached through an open folder.
    bool is_long() const;

private:
    int folder_;
    // The path as given, or the one through /proc/self/fd.
    std::string path_;
    // Where `path_` begins the last name when reached through a folder, else 0.
    std::size_t name_start_ = 0;
};
