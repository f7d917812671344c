#include "log_line.h"

#include "files/file_failure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace pagesmith {
namespace {

// With O_APPEND the offset after a write is the end of what it wrote, so the start of the line
// is known once its first part is written.
void cut_back(int fd, off_t start, std::size_t written) {
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_size == start + static_cast<off_t>(written)) ::ftruncate(fd, start);
}

}  // namespace

void append_log_line(const std::string& file, std::string_view line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) throw files::FileFailure(files::Step::open, file, errno);
    std::size_t written = 0;
    off_t start = 0;
    while (written < line.size()) {
        const ssize_t put = ::write(fd, line.data() + written, line.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const int error = put < 0 ? errno : ENOSPC;
            if (written > 0) cut_back(fd, start, written);
            ::close(fd);
            throw files::FileFailure(files::Step::write, file, error);
        }
        if (written == 0) start = ::lseek(fd, 0, SEEK_CUR) - put;
        written += static_cast<std::size_t>(put);
    }
    if (::close(fd) != 0) throw files::FileFailure(files::Step::write, file, errno);
}

}  // namespace pagesmith
