#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

// A buffer that most source files fit in, small enough that each thread fills it in fresh pages quickly.
constexpr std::size_t block_size = 64 * 1024;
constexpr std::size_t binary_probe_size = 64 * 1024;

}  // namespace

InputFile::InputFile(const std::string& name) : name_(name), fd_(::open(name.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), name);
}

InputFile::~InputFile() {
    ::close(fd_);
}

std::string_view InputFile::read_into(std::string& buffer, const std::function<void(std::size_t size)>& growing) {
    if (buffer.size() < block_size) buffer.resize(block_size);
    std::size_t used = 0;
    for (;;) {
        if (used == buffer.size()) {
            const std::size_t size = grown_size(used);
            if (growing) growing(size);
            buffer.resize(size);
        }
        const ssize_t n = ::read(fd_, buffer.data() + used, buffer.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::system_error(errno, std::generic_category(), name_);
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    return {buffer.data(), used};
}

// A byte past the file's size lets the read that meets the end go without growing again.
std::size_t InputFile::grown_size(std::size_t used) const {
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) >= used)
        return static_cast<std::size_t>(st.st_size) + 1;
    return 2 * used;
}

bool InputFile::is_writable() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(name_.c_str(), W_OK) == 0;
}

bool is_binary(std::string_view bytes) {
    return std::memchr(bytes.data(), '\0', std::min(bytes.size(), binary_probe_size)) != nullptr;
}
