/*
 * Starts programs and lets callers wait for them and read their exit codes. CreateProcessA and
 * CreateProcessW turn their arguments into one ProcessRequest, which create_process resolves into
 * a ProcessStart for ChildProcess::start. The resulting process is put in the KernelHandles table,
 * where WaitForSingleObject and GetExitCodeProcess find it by handle and by type.
 */
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "../exported_call.h"
#include "child_process.h"
#include "command_line.h"
#include "last_error.h"
#include "pipe_end.h"
#include "program_search.h"
#include "utf8_argument.h"

extern char** environ;

namespace win32 {
namespace {

// CreateProcessA/W's arguments, in UTF-8, and the pipe ends among the standard handles it was
// given, when it was given them.
struct ProcessRequest {
    std::optional<std::string> application_name;
    std::optional<std::string> command_line;
    // Absent means that the program inherits this process's environment; present but empty means
    // that it gets no variables.
    std::optional<std::vector<std::string>> environment;
    std::optional<std::string> directory;
    // Tells a caller who gave handles that are no pipe ends from one who gave none; the pointers
    // below are null in both cases.
    bool standard_given = false;
    // In the order input, output, error, which are also descriptors 0, 1 and 2.
    std::shared_ptr<PipeEnd> standard[3] = {};
};

// The pipe ends the start-up record names as standard handles, when the caller lets the program
// inherit them.
template <typename StartupInfo>
void take_standard_handles(ProcessRequest& request, BOOL inherit_handles, const StartupInfo* startup) {
    // The caller must both allow inheritance and set the flag; otherwise the handle fields are not
    // even read.
    if (!inherit_handles || !startup || !(startup->dwFlags & STARTF_USESTDHANDLES)) return;
    request.standard_given = true;
    const HANDLE handles[3] = {startup->hStdInput, startup->hStdOutput, startup->hStdError};
    // A handle that is closed or names something other than a pipe end leaves null here, which
    // create_process turns into the null device.
    for (int standard = 0; standard < 3; ++standard)
        request.standard[standard] = KernelHandles::instance().find<PipeEnd>(handles[standard]);
}

// An environment block is a run of NUL-terminated "name=value" entries, ended by an empty one.
template <typename Char>
std::vector<std::string> environment_entries(const Char* block) {
    std::vector<std::string> entries;
    // Each step passes the entry and its terminator: "A=1\0B=2\0\0" yields "A=1" and "B=2". A
    // block that starts with an empty entry yields none.
    for (const Char* entry = block; *entry; entry += std::char_traits<Char>::length(entry) + 1)
        entries.push_back(*utf8_argument(entry));
    return entries;
}

std::optional<std::vector<std::string>> environment_of(const void* block, DWORD creation_flags) {
    if (!block) return std::nullopt;
    // The flag alone decides the character width, for CreateProcessA as well as CreateProcessW;
    // reading a block at the wrong width would misplace its end.
    if (creation_flags & CREATE_UNICODE_ENVIRONMENT) return environment_entries(static_cast<const char16_t*>(block));
    return environment_entries(static_cast<const char*>(block));
}

// The scripted user's steps are this program's: a program it starts reads none of them.
std::vector<std::string> inherited_environment() {
    std::vector<std::string> entries;
    // The '=' is part of the match, so a variable whose name merely begins with WIN32_SCRIPT is
    // kept. A block supplied by the caller does not pass through this filter.
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("WIN32_SCRIPT=")) entries.emplace_back(*entry);
    return entries;
}

BOOL fail(DWORD error) {
    set_last_error(error);
    return FALSE;
}

// Either name or command line is enough to start a program. Failures set the last error and return
// before the caller's record is written.
BOOL create_process(const ProcessRequest& request, PROCESS_INFORMATION* information) {
    if (!information || (!request.application_name && !request.command_line)) return fail(ERROR_INVALID_PARAMETER);
    ProcessStart start;
    start.arguments = split_command_line(request.command_line.value_or(""));
    // The platform searches for the first word of the command line only; an application name
    // is taken as it stands.
    std::optional<std::string> program;
    if (request.application_name) {
        // A program expects its own name as first argument, so the application name fills in when
        // the command line is missing or has no words. Otherwise the command line's arguments stay
        // as given, even if their first word names something else.
        if (start.arguments.empty()) start.arguments.push_back(*request.application_name);
        program = find_program_file(*request.application_name);
    } else if (!start.arguments.empty()) {
        program = find_program(start.arguments.front());
    }
    // This also covers a command line without words and no application name, where no search was
    // made.
    if (!program) return fail(ERROR_FILE_NOT_FOUND);
    start.program = *program;
    start.environment = request.environment ? request.environment : inherited_environment();
    start.directory = request.directory;
    // Given standard handles are all the program gets: none of this process's own.
    for (int standard = 0; standard < 3; ++standard) {
        // The descriptors are only borrowed: the request's shared pointers keep them open until
        // the start is over. With no handles given, the defaults of ProcessStart stay in force.
        if (request.standard[standard]) start.standard[standard] = request.standard[standard]->fd();
        else if (request.standard_given) start.standard[standard] = ProcessStart::null_device;
    }

    std::shared_ptr<ChildProcess> process;
    try {
        process = ChildProcess::start(start);
    } catch (const std::system_error& error) {
        // The exception's code is read as an errno value, so a missing file, for example, reaches
        // the caller as ERROR_FILE_NOT_FOUND.
        return fail(error_from_errno(error.code().value()));
    }
    KernelHandles& handles = KernelHandles::instance();
    // The two handles are separate table entries, and the caller has to close each. MainThread is
    // built from the same process object.
    information->hProcess = handles.add(process);
    information->hThread = handles.add(std::make_shared<MainThread>(process));
    information->dwProcessId = static_cast<DWORD>(process->id());
    // The main thread carries the process's id, as it does on Linux.
    information->dwThreadId = static_cast<DWORD>(process->id());
    return TRUE;
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" BOOL CreateProcessA(LPCSTR application_name, LPSTR command_line, LPSECURITY_ATTRIBUTES,
                               LPSECURITY_ATTRIBUTES, BOOL inherit_handles, DWORD creation_flags, LPVOID environment,
                               LPCSTR current_directory, LPSTARTUPINFOA startup_info,
                               LPPROCESS_INFORMATION process_information) {
    return exported_call("CreateProcessA", FALSE, [&] {
        // The braces fill the first four members by position, so this list must follow their order
        // in ProcessRequest; two swapped strings would still compile.
        win32::ProcessRequest request{win32::utf8_argument(application_name), win32::utf8_argument(command_line),
                                      win32::environment_of(environment, creation_flags),
                                      win32::utf8_argument(current_directory)};
        win32::take_standard_handles(request, inherit_handles, startup_info);
        return win32::create_process(request, process_information);
    });
}

extern "C" BOOL CreateProcessW(LPCWSTR application_name, LPWSTR command_line, LPSECURITY_ATTRIBUTES,
                               LPSECURITY_ATTRIBUTES, BOOL inherit_handles, DWORD creation_flags, LPVOID environment,
                               LPCWSTR current_directory, LPSTARTUPINFOW startup_info,
                               LPPROCESS_INFORMATION process_information) {
    return exported_call("CreateProcessW", FALSE, [&] {
        win32::ProcessRequest request{win32::utf8_argument(application_name), win32::utf8_argument(command_line),
                                      win32::environment_of(environment, creation_flags),
                                      win32::utf8_argument(current_directory)};
        // The wide start-up record is a different type from the narrow one, which is why this
        // function is a template.
        win32::take_standard_handles(request, inherit_handles, startup_info);
        return win32::create_process(request, process_information);
    });
}

extern "C" DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
    return exported_call("WaitForSingleObject", WAIT_FAILED, [&] {
        // The lookup is by type, so an open handle to something that cannot be waited for, such as
        // a pipe end, fails like a closed one.
        const auto waitable = win32::KernelHandles::instance().find<win32::Waitable>(object);
        if (!waitable) {
            win32::set_last_error(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        // The shared pointer held here keeps the object alive through the wait, even if another
        // thread closes the handle.
        return waitable->wait(milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    });
}

// A process without an exit code yet is a success that reports STILL_ACTIVE. A program that exits
// with that same number therefore looks as if it were running; waiting on the handle tells the two
// apart.
extern "C" BOOL GetExitCodeProcess(HANDLE process, LPDWORD exit_code) {
    return exported_call("GetExitCodeProcess", FALSE, [&] {
        const auto child = win32::KernelHandles::instance().find<win32::ChildProcess>(process);
        if (!child) return win32::fail(ERROR_INVALID_HANDLE);
        if (!exit_code) return win32::fail(ERROR_INVALID_PARAMETER);
        *exit_code = child->exit_code().value_or(STILL_ACTIVE);
        return TRUE;
    });
}
