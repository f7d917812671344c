/*
 * Implements anonymous pipes over POSIX descriptors. CreatePipe wraps each descriptor in a PipeEnd
 * and hands out handles to them; reading and peeking look the PipeEnd up again and turn errno into
 * the thread's last error. A PipeEnd closes its descriptor when its last shared owner goes.
 */
#include <windows.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "../exported_call.h"
#include "last_error.h"
#include "pipe_end.h"

namespace win32 {

PipeEnd::~PipeEnd() { ::close(fd_); }

namespace {

BOOL fail(DWORD error) {
    set_last_error(error);
    return FALSE;
}

}  // namespace
}  // namespace win32

extern "C" BOOL CreatePipe(PHANDLE read_end, PHANDLE write_end, LPSECURITY_ATTRIBUTES, DWORD) {
    return win32::exported_call("CreatePipe", FALSE, [&] {
        if (!read_end || !write_end) return win32::fail(ERROR_INVALID_PARAMETER);
        int ends[2];
        // The flag is set as the pipe is made, so a program started by another thread meanwhile
        // cannot inherit the ends.
        if (::pipe2(ends, O_CLOEXEC) != 0) return win32::fail(win32::error_from_errno(errno));
        // Both descriptors get an owner before add() is called, since that throws when no handle
        // is left.
        auto reader = std::make_shared<win32::PipeEnd>(ends[0]);
        auto writer = std::make_shared<win32::PipeEnd>(ends[1]);
        win32::KernelHandles& handles = win32::KernelHandles::instance();
        *read_end = handles.add(std::move(reader));
        *write_end = handles.add(std::move(writer));
        return TRUE;
    });
}

extern "C" BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped) {
    return win32::exported_call("ReadFile", FALSE, [&] {
        // Holding the shared pointer keeps the descriptor open during a blocking read, even if the
        // handle is closed meanwhile.
        const auto pipe = win32::KernelHandles::instance().find<win32::PipeEnd>(file);
        if (!pipe) return win32::fail(ERROR_INVALID_HANDLE);
        // Reads are synchronous only, so an overlapped request is refused.
        if (overlapped || (!buffer && size > 0)) return win32::fail(ERROR_INVALID_PARAMETER);
        ssize_t got;
        do {
            got = ::read(pipe->fd(), buffer, size);
        } while (got < 0 && errno == EINTR);
        if (read) *read = got > 0 ? static_cast<DWORD>(got) : 0;
        if (got < 0) return win32::fail(win32::error_from_errno(errno));
        // Zero bytes for a nonempty request means that the pipe is drained and all writers are
        // gone. A request for zero bytes succeeds instead.
        if (got == 0 && size > 0) return win32::fail(ERROR_BROKEN_PIPE);
        return TRUE;
    });
}

extern "C" BOOL PeekNamedPipe(HANDLE pipe, LPVOID buffer, DWORD size, LPDWORD read, LPDWORD available,
                              LPDWORD left_of_message) {
    return win32::exported_call("PeekNamedPipe", FALSE, [&] {
        const auto end = win32::KernelHandles::instance().find<win32::PipeEnd>(pipe);
        if (!end) return win32::fail(ERROR_INVALID_HANDLE);
        // Only the byte count can be peeked at; a request to copy data is refused.
        if (buffer && size > 0) return win32::fail(ERROR_INVALID_PARAMETER);
        int held = 0;
        if (::ioctl(end->fd(), FIONREAD, &held) != 0) return win32::fail(win32::error_from_errno(errno));
        // Hang-up is checked only when nothing is held, so bytes left by a departed writer are
        // still reported. The zero timeout keeps poll from waiting.
        if (held == 0) {
            // An empty pipe whose writers are all gone hangs up.
            pollfd hang_up{end->fd(), POLLIN, 0};
            if (::poll(&hang_up, 1, 0) > 0 && (hang_up.revents & POLLHUP)) return win32::fail(ERROR_BROKEN_PIPE);
        }
        if (read) *read = 0;
        if (available) *available = static_cast<DWORD>(held);
        if (left_of_message) *left_of_message = 0;
        return TRUE;
    });
}
