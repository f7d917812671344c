#include "files/standard_streams.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace files {
namespace {

// Passes everything on to std::cout's own buffer and keeps the errno of the first write that
// failed: by the end of the program the stream only knows that one did.
class ErrorKeepingBuffer : public std::streambuf {
public:
    explicit ErrorKeepingBuffer(std::streambuf* inner) : inner_(inner) {}

    int error() const { return error_; }
    // Passes the output on to another buffer from now on.
    void wrap(std::streambuf* inner) { inner_ = inner; }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
        errno = 0;
        const int_type put = inner_->sputc(traits_type::to_char_type(c));
        if (traits_type::eq_int_type(put, traits_type::eof()))
            note_failure();
        return put;
    }

    std::streamsize xsputn(const char* text, std::streamsize size) override
    {
        errno = 0;
        const std::streamsize put = inner_->sputn(text, size);
        if (put < size)
            note_failure();
        return put;
    }

    int sync() override
    {
        errno = 0;
        const int synced = inner_->pubsync();
        if (synced != 0)
            note_failure();
        return synced;
    }

private:
    void note_failure()
    {
        if (error_ == 0)
            error_ = errno != 0 ? errno : EIO;
    }

    std::streambuf* inner_;
    int error_ = 0;
};

// Never destroyed: output written while the program ends still passes through it.
ErrorKeepingBuffer* installed_buffer = nullptr;

}  // namespace

void open_missing_standard_streams() noexcept
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::syscall(SYS_fcntl, fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free descriptor is the one missing, as the ones below it are open.
        const long opened = ::syscall(SYS_openat, AT_FDCWD, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd)
            ::syscall(SYS_close, opened);
    }
}

void keep_standard_output_errors()
{
    if (installed_buffer && std::cout.rdbuf() == installed_buffer)
        return;
    // A buffer put in its place (sync_with_stdio does) is wrapped by the one installed before,
    // which stays reachable for the whole run.
    if (installed_buffer)
        installed_buffer->wrap(std::cout.rdbuf());
    else
        installed_buffer = new ErrorKeepingBuffer(std::cout.rdbuf());
    std::cout.rdbuf(installed_buffer);
}

int finish_standard_output(int status) noexcept
{
    const bool failed_before = std::cout.bad() || std::cout.fail() || std::ferror(stdout);
    int error = installed_buffer && std::cout.rdbuf() == installed_buffer ? installed_buffer->error() : 0;
    const auto check = [&error](bool done) {
        if (!done && error == 0)
            error = errno != 0 ? errno : EIO;
        errno = 0;
    };
    std::cout.clear();
    errno = 0;
    check(static_cast<bool>(std::cout.flush()));
    check(std::fflush(stdout) == 0);
    // Some file systems report a failed write only when the file is closed; closing a copy of
    // the descriptor asks for that report and leaves standard output open.
    const int copy = ::dup(STDOUT_FILENO);
    check(copy < 0 || ::close(copy) == 0);
    // Lost with a buffer that std::cout no longer uses, the reason is unknown.
    check(!failed_before);
    if (error == 0)
        return status;
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", program_invocation_short_name,
                 std::strerror(error));
    return 1;
}

int report_out_of_memory(const char* what, MessageShower show) noexcept
{
    char message[512];
    std::snprintf(message, sizeof message, "%s: cannot %s: %s", program_invocation_short_name, what,
                  std::strerror(ENOMEM));
    if (!show || !show(message))
        std::fprintf(stderr, "%s\n", message);
    return 1;
}

}  // namespace files
