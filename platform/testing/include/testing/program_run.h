#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// What a program run gave: its exit code (-1 when a signal ended it, then named in `signal`),
// its standard output and its standard error.
struct ProgramRun {
    int exit_code = -1;
    std::string output;
    std::string errors;
    int signal = 0;
};

// A program started as run_program starts it, which the test may send signals before it waits
// for the end. Its output waits in pipes until then. Ended with SIGKILL when not waited for.
class StartedProgram {
public:
    StartedProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    void send(int signal) const;
    // Its process id, for a look at /proc while it runs.
    pid_t id() const { return id_; }
    // Reads its output to the end and waits for it.
    ProgramRun finish();

private:
    pid_t id_ = 0;
    int output_ = -1;
    int errors_ = -1;
    bool finished_ = false;
};

// Runs `program` with `arguments`, unquoted, in `folder`, as a user's shell starts it: every
// signal at its default disposition and none blocked, whatever the test process set (a file-size
// limit the test set is kept, and a write past it ends the program unless the program itself
// sees to it); standard input empty.
ProgramRun run_program(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& folder);

// A message box as the scripted user reports it on the error stream.
struct ShownBox {
    std::string caption;
    std::string text;  // line breaks written as "\n"
    std::string answer;
};

// What a run under a script gave: its exit status, the lines of its standard output and error,
// and the message boxes among the latter.
struct ScriptedRun {
    int status = -1;
    std::vector<std::string> output;
    std::vector<std::string> errors;
    std::vector<ShownBox> boxes;
};

// The lines of the error stream that corerun's strict mode wrote.
std::vector<std::string> corerun_reports(const ScriptedRun& run);

// Runs the shell command in the folder, as run_program starts a program, with the script as
// WIN32_SCRIPT, strict corerun and the call log in the folder's corerun.log.
ScriptedRun run_scripted(const std::string& folder, const std::string& command, const std::string& script);
