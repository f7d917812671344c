#include "CBinFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "failures.h"

namespace loomstore {

CBinFile::CBinFile(const std::string& name)
    : name(name), fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC)), owns_handle(true) {
    if (fd < 0) throw file_exception(file_exception::Open, errno, name);
    try {
        LearnPositionAndSize();
    } catch (const file_exception&) {
        ::close(fd);
        throw;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
}

CBinFile::CBinFile(int fd, std::string name) : name(std::move(name)), fd(fd), owns_handle(false) {
    LearnPositionAndSize();
}

CBinFile::CBinFile(int fd, std::string name, NewFile)
    : name(std::move(name)), buffer_size(new_file_block_size), fd(fd), owns_handle(false) {}

CBinFile::~CBinFile() {
    if (owns_handle) ::close(fd);
}

void CBinFile::LearnPositionAndSize() {
    struct stat info;
    block_start = ::lseek(fd, 0, SEEK_CUR);
    if (block_start < 0 || ::fstat(fd, &info) != 0) throw file_exception(file_exception::Read, errno, name);
    size = info.st_size;
}

int64_t CBinFile::Position() const {
    switch (mode) {
        case Mode::reading: return block_start + (get_next - buffer.get());
        case Mode::writing: return block_start + (put_next - buffer.get());
        case Mode::idle: break;
    }
    return block_start;
}

void CBinFile::CloseWindows(int64_t position) {
    get_next = get_end = nullptr;
    put_next = put_end = nullptr;
    block_start = position;
    mode = Mode::idle;
}

void CBinFile::StartReading() {
    if (mode == Mode::reading) return;
    Flush();
    CloseWindows(Position());
    get_next = get_end = buffer.get();
    mode = Mode::reading;
}

void CBinFile::StartWriting() {
    if (mode == Mode::writing) return;
    const int64_t position = Position();
    // The descriptor has gone past the position by what was read ahead and not taken.
    if (mode == Mode::reading && get_next != get_end && ::lseek(fd, position, SEEK_SET) < 0)
        throw file_exception(file_exception::Write, errno, name);
    CloseWindows(position);
    put_next = buffer.get();
    put_end = buffer.get() + buffer_size;
    mode = Mode::writing;
}

// Comes here only for what the window does not hold whole: the rest of the window, then fresh
// blocks, or the descriptor straight into the field when it is as large as the buffer. The
// file ends where a read gives nothing, whatever size it had when the stream was made.
void CBinFile::Read(void* out, std::size_t count) {
    StartReading();
    auto* into = static_cast<char*>(out);
    while (count > 0) {
        std::size_t taken = std::min(count, static_cast<std::size_t>(get_end - get_next));
        if (taken > 0) {
            std::memcpy(into, get_next, taken);
            get_next += taken;
        } else {
            // The window is used up, so the descriptor stands at the position.
            block_start = Position();
            get_next = get_end = buffer.get();
            if (count < buffer_size) {
                get_end += ReadSome(buffer.get(), buffer_size);
                continue;
            }
            taken = ReadSome(into, count);
            block_start += static_cast<int64_t>(taken);
        }
        into += taken;
        count -= taken;
    }
}

// Some bytes, never none: the end of the file is a short read.
std::size_t CBinFile::ReadSome(char* into, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(fd, into, count);
        if (got > 0) return static_cast<std::size_t>(got);
        if (got == 0) throw file_exception(file_exception::ShortRead, 0, name);
        if (errno != EINTR) throw file_exception(file_exception::Read, errno, name);
    }
}

// Comes here for a field the room left in the window does not hold.
void CBinFile::Write(const void* bytes, std::size_t count) {
    StartWriting();
    if (count > static_cast<std::size_t>(put_end - put_next)) Flush();
    if (count < buffer_size) {
        std::memcpy(put_next, bytes, count);
        put_next += count;
        return;
    }
    block_start += static_cast<int64_t>(count);
    size = std::max(size, block_start);
    WriteOut(static_cast<const char*>(bytes), count);
}

void CBinFile::Flush() {
    if (mode != Mode::writing) return;
    const auto pending = static_cast<std::size_t>(put_next - buffer.get());
    // Dropped before the write, so a failed block is not written again by a later flush.
    put_next = buffer.get();
    block_start += static_cast<int64_t>(pending);
    size = std::max(size, block_start);
    WriteOut(buffer.get(), pending);
}

void CBinFile::WriteOut(const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t put = ::write(fd, bytes, count);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throw file_exception(file_exception::Write, put < 0 ? errno : 0, name);
        bytes += put;
        count -= static_cast<std::size_t>(put);
    }
}

void CBinFile::Seek(int64_t to) {
    Flush();
    if (::lseek(fd, to, SEEK_SET) < 0) throw file_exception(file_exception::Read, errno, name);
    CloseWindows(to);
}

int64_t CBinFile::Remaining() {
    const int64_t position = Position();
    return size > position ? size - position : 0;
}

bool CBinFile::IsEof() { return Remaining() == 0; }

}  // namespace loomstore
