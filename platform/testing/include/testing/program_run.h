#pragma once

#include <string>
#include <vector>

// A message box as the scripted user reports it on the error stream.
struct ShownBox {
    std::string caption;
    std::string text;  // line breaks written as "\n"
    std::string answer;
};

struct ProgramRun {
    int status = -1;
    std::vector<std::string> output;
    std::vector<std::string> errors;
    std::vector<ShownBox> boxes;
};

// The lines of the error stream that corerun's strict mode wrote.
std::vector<std::string> corerun_reports(const ProgramRun& run);

// Runs the shell command in the folder with the script as WIN32_SCRIPT, strict corerun and the
// call log in the folder's corerun.log.
ProgramRun run_scripted(const std::string& folder, const std::string& command, const std::string& script);
