#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

// Files in folders so deep that their paths pass PATH_MAX, reached one level at a time. Paths are
// relative to `root`, with "/" between the levels.

// The folder `path` below `root`, opened level by level; `make` makes the levels that are missing.
inline int open_deep_folder(const std::string& root, const std::string& path, bool make = false) {
    int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t at = 0; at < path.size() && folder >= 0;) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string name = path.substr(at, end - at);
        if (make) ::mkdirat(folder, name.c_str(), 0755);
        const int next = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        folder = next;
        at = end + 1;
    }
    if (folder < 0) throw std::system_error(errno, std::generic_category(), "deep folder " + path);
    return folder;
}

// A chain of `depth` folders whose names are `name_length` long; answers its path.
inline std::string make_deep_folders(const std::string& root, int depth, std::size_t name_length) {
    std::string path;
    for (int level = 0; level < depth; ++level) {
        const std::string number = std::to_string(level);
        path += (path.empty() ? "" : "/") + number + std::string(name_length - number.size(), 'd');
    }
    ::close(open_deep_folder(root, path, true));
    return path;
}

inline void write_deep_file(const std::string& root, const std::string& folder, const std::string& name,
                            const std::string& bytes) {
    const int dir = open_deep_folder(root, folder);
    const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ::close(dir);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::system_error(errno, std::generic_category(), "deep file " + name);
    ::close(fd);
}

inline std::string read_deep_file(const std::string& root, const std::string& folder, const std::string& name) {
    const int dir = open_deep_folder(root, folder);
    const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC);
    ::close(dir);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "deep file " + name);
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}
