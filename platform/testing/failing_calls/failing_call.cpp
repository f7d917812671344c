// Takes the place of the C library's open, write, fsync, close, fchown, fchmod, fsetxattr, rename,
// link, unlink and mkdir in the program, and in the shared libraries it loads, which look the
// names up in the program first.
// Each one asks whether it is the call to fail, then makes the system call itself.
#undef _FORTIFY_SOURCE

#include "testing/failing_call.h"

#include "injected_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <string>

// Built on first use, so a replaced call made while other static objects are still being
// constructed already finds it ready.
InjectedFaults& injected_faults() {
    static InjectedFaults faults;
    return faults;
}

namespace {

std::string descriptor_path(int fd) {
    char path[4096];
    const ssize_t length = static_cast<ssize_t>(
        ::syscall(SYS_readlinkat, AT_FDCWD, ("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path));
    // readlinkat adds no terminating null, so the string is built from the length it returns. A
    // descriptor that is not open gives an empty path, which only an empty path_part matches.
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// Looks without counting, so a call with nothing armed for it costs no readlinkat. The lock ends
// with the function, because failure_of takes the same mutex and one thread cannot lock a
// std::mutex twice.
bool armed_for(Call call) {
    InjectedFaults& faults = injected_faults();
    const std::lock_guard lock(faults.mutex);
    for (const auto& armed : faults.armed)
        if (armed.call == call && !armed.happened) return true;
    return false;
}

// The error the call fails with, or 0 when it is not a call to fail.
int failure_of(Call call, const std::string& path) {
    InjectedFaults& faults = injected_faults();
    const std::lock_guard lock(faults.mutex);
    int error = 0;
    // The loop goes on after an error is chosen, so that each matching fault still counts this
    // call.
    for (auto& armed : faults.armed) {
        if (armed.happened || armed.call != call || path.find(armed.path_part) == std::string::npos) continue;
        // With nth 3 the counter goes 3, 2, 1, 0 and the third match fails. When two faults fall
        // due on one call, the first in the list wins; the other is left at 0, drops to -1 at the
        // next match and fails that one.
        if (--armed.calls_left > 0 || error != 0) continue;
        armed.happened = true;
        error = armed.error;
    }
    return error;
}

int failure_of(Call call, int fd) {
    return armed_for(call) ? failure_of(call, descriptor_path(fd)) : 0;
}

// The cast gives -1 in the caller's return type, int or ssize_t, with errno set as a failing C
// library call leaves it.
template <typename T>
T fail(int error) {
    errno = error;
    return static_cast<T>(-1);
}

}  // namespace

FailingCall::FailingCall(Call call, std::string path_part, int error, int nth) {
    InjectedFaults& faults = injected_faults();
    const std::lock_guard lock(faults.mutex);
    // The object keeps only this id and finds its entry by it later; the number is taken under the
    // lock, so two threads cannot get the same one.
    id_ = faults.next_id++;
    faults.armed.push_back({id_, call, std::move(path_part), error, nth});
}

FailingCall::~FailingCall() {
    InjectedFaults& faults = injected_faults();
    const std::lock_guard lock(faults.mutex);
    faults.armed.remove_if([this](const InjectedFaults::Armed& armed) { return armed.id == id_; });
}

bool FailingCall::happened() const {
    InjectedFaults& faults = injected_faults();
    const std::lock_guard lock(faults.mutex);
    for (const auto& armed : faults.armed)
        if (armed.id == id_) return armed.happened;
    return false;
}

const char* call_name(Call call) {
    switch (call) {
        case Call::open: return "open";
        case Call::write: return "write";
        case Call::fsync: return "fsync";
        case Call::close: return "close";
        case Call::fchown: return "fchown";
        case Call::fchmod: return "fchmod";
        case Call::fsetxattr: return "fsetxattr";
        case Call::rename: return "rename";
        case Call::link: return "link";
        case Call::unlink: return "unlink";
        case Call::mkdir: return "mkdir";
    }
    return "?";
}

extern "C" __attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    // O_TMPFILE includes the O_DIRECTORY bit on Linux, so all its bits are compared; a plain open
    // of a folder would otherwise read a mode argument that was never passed.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    // Matched against the path as the caller wrote it, so a relative one is not expanded, while a
    // descriptor yields the kernel's full path.
    if (const int error = failure_of(Call::open, path)) return fail<int>(error);
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

extern "C" __attribute__((visibility("default"))) ssize_t write(int fd, const void* data, size_t size) {
    const int error = failure_of(Call::write, fd);
    if (error == short_write && size > 1) size /= 2;
    else if (error != 0) return fail<ssize_t>(error);
    return static_cast<ssize_t>(::syscall(SYS_write, fd, data, size));
}

extern "C" __attribute__((visibility("default"))) int fsync(int fd) {
    struct stat st;
    const int folder_error = injected_faults().folder_sync_error;
    // A folder refused here does not reach failure_of, so it uses up no count of an armed fsync
    // fault.
    if (folder_error != 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) return fail<int>(folder_error);
    if (const int error = failure_of(Call::fsync, fd)) return fail<int>(error);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

// Linux releases the descriptor even when close fails, and so does this one.
extern "C" __attribute__((visibility("default"))) int close(int fd) {
    // Looked up before the close, since the entry under /proc/self/fd is gone afterwards.
    const int error = failure_of(Call::close, fd);
    const int closed = static_cast<int>(::syscall(SYS_close, fd));
    return error != 0 ? fail<int>(error) : closed;
}

extern "C" __attribute__((visibility("default"))) int fchown(int fd, uid_t owner, gid_t group) {
    if (const int error = failure_of(Call::fchown, fd)) return fail<int>(error);
    return static_cast<int>(::syscall(SYS_fchown, fd, owner, group));
}

extern "C" __attribute__((visibility("default"))) int fchmod(int fd, mode_t mode) {
    if (const int error = failure_of(Call::fchmod, fd)) return fail<int>(error);
    return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

extern "C" __attribute__((visibility("default"))) int fsetxattr(int fd, const char* name, const void* value,
                                                                size_t size, int flags) {
    if (const int error = failure_of(Call::fsetxattr, fd)) return fail<int>(error);
    return static_cast<int>(::syscall(SYS_fsetxattr, fd, name, value, size, flags));
}

extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) {
    if (const int error = failure_of(Call::rename, to)) return fail<int>(error);
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" __attribute__((visibility("default"))) int link(const char* from, const char* to) {
    if (const int error = failure_of(Call::link, to)) return fail<int>(error);
    // With flags 0 a symbolic link given as the old name is itself linked, not followed.
    return static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" __attribute__((visibility("default"))) int unlink(const char* path) {
    if (const int error = failure_of(Call::unlink, path)) return fail<int>(error);
    // With flags 0 this removes no folder; that would need AT_REMOVEDIR.
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

extern "C" __attribute__((visibility("default"))) int mkdir(const char* path, mode_t mode) {
    if (const int error = failure_of(Call::mkdir, path)) return fail<int>(error);
    return static_cast<int>(::syscall(SYS_mkdirat, AT_FDCWD, path, mode));
}
