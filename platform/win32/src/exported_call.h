#pragma once

namespace win32 {

// Writes the exception being handled to standard error, naming the exported function.
void report_failure(const char* function) noexcept;

// Runs the body of an exported function so that no exception crosses the export: a failure
// is reported and the function gives its documented failure result.
template <typename Result, typename Body>
Result exported_call(const char* function, Result failed, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        report_failure(function);
        return failed;
    }
}

}  // namespace win32
