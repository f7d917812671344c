#include "windowed_program/out_of_memory.h"

#include <corerun/corerun.hpp>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// The window layer and the runtime are in the middle of the routine's call, so the program
// ends without their exit handlers, once what it wrote to its streams is out.
[[noreturn]] void end_program(const char* class_name, const char* feature) noexcept {
    char what[256];
    std::snprintf(what, sizeof what, "run %s.%s", class_name, feature);
    const int status = files::report_out_of_memory(what, show_error_box);
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

bool show_error_box(const char* message) noexcept {
    return MessageBoxA(nullptr, message, program_invocation_short_name, MB_OK | MB_ICONERROR | MB_TASKMODAL) != 0;
}

void end_on_out_of_memory_in_host_routines() noexcept {
    corerun::set_out_of_memory_end(end_program);
}
