#pragma once

namespace classlib {

// Reports a broken caller contract and ends the process: the store and the runtime treat
// these as programming errors that must not be survived. `where`, when given, names the
// function the caller called.
[[noreturn]] void assertion_failed(const char* text, const char* unit, int line, const char* where = nullptr);

}  // namespace classlib

#define VL_ASSERT(condition, text, unit) \
    ((condition) ? static_cast<void>(0) : ::classlib::assertion_failed(text, unit, __LINE__))
