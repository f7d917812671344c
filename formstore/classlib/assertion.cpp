#include "assertion.h"

#include <cstdio>
#include <cstdlib>

namespace classlib {

void assertion_failed(const char* text, const char* unit, int line) {
    std::fprintf(stderr, "Assertion failed: %s, unit %s, line %d\n", text, unit, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace classlib
