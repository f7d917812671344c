#include "CBinFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "failures.h"

namespace loomstore {

namespace {
constexpr std::size_t buffer_size = 64 * 1024;
}

CBinFile::CBinFile(const std::string& name)
    : fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC)), owns_handle(true), name(name) {
    if (fd < 0) throw file_exception(file_exception::Open, errno, name);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
}

CBinFile::CBinFile(int fd, std::string name) : fd(fd), owns_handle(false), name(std::move(name)) {}

CBinFile::~CBinFile() {
    if (owns_handle) ::close(fd);
}

void CBinFile::Read(void* buffer, std::size_t size) {
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = ::read(fd, out, size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw file_exception(file_exception::Read, errno, name);
        if (got == 0) throw file_exception(file_exception::ShortRead, 0, name);
        out += got;
        size -= static_cast<std::size_t>(got);
    }
}

void CBinFile::Write(const void* bytes, std::size_t size) {
    if (buffered + size > buffer_size) Flush();
    if (size >= buffer_size) {
        WriteOut(static_cast<const char*>(bytes), size);
        return;
    }
    if (buffer.empty()) buffer.resize(buffer_size);
    std::memcpy(buffer.data() + buffered, bytes, size);
    buffered += size;
}

void CBinFile::Flush() {
    const std::size_t pending = buffered;
    // Dropped before the write, so a failed block is not written again by a later flush.
    buffered = 0;
    WriteOut(buffer.data(), pending);
}

void CBinFile::WriteOut(const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, bytes, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throw file_exception(file_exception::Write, put < 0 ? errno : 0, name);
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
}

void CBinFile::Seek(int64_t position) {
    Flush();
    if (::lseek(fd, position, SEEK_SET) < 0) throw file_exception(file_exception::Read, errno, name);
}

int64_t CBinFile::Remaining() {
    Flush();
    struct stat info;
    const off_t position = ::lseek(fd, 0, SEEK_CUR);
    if (position < 0 || ::fstat(fd, &info) != 0) throw file_exception(file_exception::Read, errno, name);
    return info.st_size > position ? info.st_size - position : 0;
}

bool CBinFile::IsEof() { return Remaining() == 0; }

}  // namespace loomstore
