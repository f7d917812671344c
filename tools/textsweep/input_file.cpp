#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

constexpr std::size_t block_size = 1 << 20;
constexpr std::size_t binary_probe_size = 64 * 1024;

}  // namespace

InputFile::InputFile(const std::string& name) : name_(name), fd_(::open(name.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), name);
}

InputFile::~InputFile() {
    ::close(fd_);
}

std::string InputFile::read_all() {
    struct stat st {};
    // A byte past the expected size lets the read that meets the end go without a new block;
    // a block is only added, and zero-filled, when the file turns out longer.
    const std::size_t expected = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)
                                     ? static_cast<std::size_t>(st.st_size) + 1
                                     : block_size;
    std::string bytes(expected, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(used + block_size);
        const ssize_t n = ::read(fd_, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::system_error(errno, std::generic_category(), name_);
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    return bytes;
}

bool InputFile::is_writable() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(name_.c_str(), W_OK) == 0;
}

bool is_binary(std::string_view bytes) {
    return std::memchr(bytes.data(), '\0', std::min(bytes.size(), binary_probe_size)) != nullptr;
}
