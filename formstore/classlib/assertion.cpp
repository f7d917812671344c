/*
 * Prints the failed condition to stderr and aborts; the flush comes first because abort need not
 * write out buffered output.
 */
#include "assertion.h"

#include <cstdio>
#include <cstdlib>

namespace classlib {

void assertion_failed(const char* text, const char* unit, int line, const char* where) {
    if (where)
        std::fprintf(stderr, "Assertion failed: %s, unit %s, line %d, in %s\n", text, unit, line, where);
    else
        std::fprintf(stderr, "Assertion failed: %s, unit %s, line %d\n", text, unit, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace classlib
