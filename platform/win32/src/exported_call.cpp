/*
 * Rethrows the exception being handled to learn its type, so it may be called only from within a
 * catch handler.
 */
#include "exported_call.h"

#include <cstdio>
#include <exception>

namespace win32 {

void report_failure(const char* function) noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "win32: %s: %s\n", function, error.what());
    } catch (...) {
        std::fprintf(stderr, "win32: %s: unknown failure\n", function);
    }
}

}  // namespace win32
