#include "testing/folder_sync_failure.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace {

int failing_error = 0;

}  // namespace

FolderSyncFailure::FolderSyncFailure(int error) { failing_error = error; }

FolderSyncFailure::~FolderSyncFailure() { failing_error = 0; }

// Takes the place of the C library's fsync() in the program, and in the shared libraries it
// loads, which look the name up in the program first.
extern "C" __attribute__((visibility("default"))) int fsync(int fd) {
    struct stat st;
    if (failing_error != 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = failing_error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
