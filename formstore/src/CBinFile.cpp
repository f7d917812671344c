#include "CBinFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "failures.h"

namespace loomstore {

CBinFile::CBinFile(const std::string& name) : fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC)), owns_handle(true) {
    if (fd < 0) throw file_exception(file_exception::Open, errno);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
}

CBinFile::CBinFile(int fd) : fd(fd), owns_handle(false) {}

CBinFile::~CBinFile() {
    if (owns_handle) ::close(fd);
}

void CBinFile::Read(void* buffer, std::size_t size) {
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = ::read(fd, out, size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw file_exception(file_exception::Read, errno);
        if (got == 0) throw file_exception(file_exception::ShortRead, 0);
        out += got;
        size -= static_cast<std::size_t>(got);
    }
}

void CBinFile::Write(const void* buffer, std::size_t size) {
    const auto* in = static_cast<const char*>(buffer);
    while (size > 0) {
        const ssize_t put = ::write(fd, in, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throw file_exception(file_exception::Write, put < 0 ? errno : 0);
        in += put;
        size -= static_cast<std::size_t>(put);
    }
}

void CBinFile::Seek(int64_t position) {
    if (::lseek(fd, position, SEEK_SET) < 0) throw file_exception(file_exception::Read, errno);
}

int64_t CBinFile::Remaining() {
    struct stat info;
    const off_t position = ::lseek(fd, 0, SEEK_CUR);
    if (position < 0 || ::fstat(fd, &info) != 0) throw file_exception(file_exception::Read, errno);
    return info.st_size > position ? info.st_size - position : 0;
}

bool CBinFile::IsEof() { return Remaining() == 0; }

}  // namespace loomstore
