#include "testing/program_run.h"

#include "testing/scoped_environment.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

std::vector<std::string> lines_of(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// box "CAPTION" 0xFLAGS: TEXT -> ANSWER
bool parse_box(const std::string& line, ShownBox& box) {
    if (!line.starts_with("box \"")) return false;
    const std::size_t caption_end = line.find("\" 0x", 5);
    const std::size_t text_start = line.find(": ", caption_end);
    const std::size_t answer_start = line.rfind(" -> ");
    if (caption_end == std::string::npos || text_start == std::string::npos || answer_start == std::string::npos)
        return false;
    box.caption = line.substr(5, caption_end - 5);
    box.text = line.substr(text_start + 2, answer_start - text_start - 2);
    box.answer = line.substr(answer_start + 4);
    return true;
}

}  // namespace

std::vector<std::string> corerun_reports(const ProgramRun& run) {
    std::vector<std::string> reports;
    for (const std::string& line : run.errors) {
        if (line.starts_with("corerun:")) reports.push_back(line);
    }
    return reports;
}

ProgramRun run_scripted(const std::string& folder, const std::string& command, const std::string& script) {
    const std::string script_path = folder + "/user.script";
    std::ofstream(script_path) << script;
    ScopedEnvironment environment;
    environment.set("WIN32_SCRIPT", script_path.c_str());
    environment.set("CORERUN_STRICT", "1");
    environment.set("CORERUN_LOG", (folder + "/corerun.log").c_str());

    ProgramRun run;
    const std::string shell = "cd '" + folder + "' && " + command + " >out.txt 2>err.txt";
    const int status = std::system(shell.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = lines_of(folder + "/out.txt");
    run.errors = lines_of(folder + "/err.txt");
    for (const std::string& line : run.errors) {
        ShownBox box;
        if (parse_box(line, box)) run.boxes.push_back(box);
    }
    return run;
}
