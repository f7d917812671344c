/*
 * Opens a file relative to a folder descriptor and reads it through one loop that serves both
 * sequential and positioned reads. The loop makes up for short reads, so a count below the size
 * asked for means the end of the file.
 */
#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

// `where_` is declared before `fd_`, so it is ready when the open uses it.
InputFile::InputFile(const std::string& name)
    : where_(name), fd_(::openat(where_.folder(), where_.name(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), name);
}

InputFile::~InputFile() {
    ::close(fd_);
}

std::size_t InputFile::read(char* into, std::size_t size) {
    return read_from(std::nullopt, into, size);
}

std::size_t InputFile::read_at(std::uint64_t offset, char* into, std::size_t size) {
    return read_from(offset, into, size);
}

// A read may return fewer bytes than asked before the end, so only a read of none ends the file.
std::size_t InputFile::read_from(std::optional<std::uint64_t> at, char* into, std::size_t size) {
    std::size_t used = 0;
    while (used < size) {
        // After 100 of 300 bytes at offset 1000, the next call asks for 200 bytes at 1100.
        const ssize_t n = at ? ::pread(fd_, into + used, size - used, static_cast<off_t>(*at + used))
                             : ::read(fd_, into + used, size - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::system_error(errno, std::generic_category(), where_.path());
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    return used;
}

bool InputFile::is_writable() const {
    struct stat st {};
    // The mode comes from the open descriptor, while the access check goes by name and, with flags
    // 0, by the real user ID.
    return ::fstat(fd_, &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::faccessat(where_.folder(), where_.name(), W_OK, 0) == 0;
}

const ReachablePath& InputFile::where() const {
    return where_;
}

bool is_binary(std::string_view bytes) {
    return std::memchr(bytes.data(), '\0', std::min(bytes.size(), binary_probe_size)) != nullptr;
}
