/*
 * Keeps one error code per thread, shared by set_last_error and the exported pair, so a failure in
 * one thread never changes what another reads. Also translates errno values to platform codes.
 */
#include "last_error.h"

#include <cerrno>

namespace win32 {
namespace {

thread_local DWORD last_error = ERROR_SUCCESS;

}  // namespace

void set_last_error(DWORD error) { last_error = error; }

DWORD error_from_errno(int error) {
    switch (error) {
        case 0: return ERROR_SUCCESS;
        case ENOENT: return ERROR_FILE_NOT_FOUND;
        case ENOTDIR: return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM: return ERROR_ACCESS_DENIED;
        case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
        case E2BIG: return ERROR_BAD_ENVIRONMENT;
        case ENOEXEC: return ERROR_BAD_EXE_FORMAT;
        case EINVAL: return ERROR_INVALID_PARAMETER;
        // An errno value without its own case still yields an error, never ERROR_SUCCESS.
        default: return ERROR_GEN_FAILURE;
    }
}

}  // namespace win32

extern "C" DWORD GetLastError(void) { return win32::last_error; }

extern "C" void SetLastError(DWORD error) { win32::last_error = error; }
