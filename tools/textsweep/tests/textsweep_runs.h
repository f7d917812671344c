#pragma once

#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <sched.h>

#include <string>
#include <vector>

// The staged textsweep, run in a test's folder as a user runs it.

inline ProgramRun run_textsweep(const TempFolder& folder, const std::vector<std::string>& arguments) {
    return run_program(qn::testing::build_path(TEXTSWEEP), arguments, folder.path(""));
}

// The first processor this process may run on.
inline std::string one_processor() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set)) return std::to_string(cpu);
    }
    return "0";
}

// As a user pins a program to one processor.
inline ProgramRun run_textsweep_on_one_processor(const TempFolder& folder, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{"-c", one_processor(), qn::testing::build_path(TEXTSWEEP)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return run_program("/usr/bin/taskset", words, folder.path(""));
}

// As a user runs it from a shell that first runs `command`, such as a ulimit, and then
// `launcher` with textsweep and its arguments; without a launcher, textsweep itself.
inline ProgramRun run_textsweep_after(const std::string& command, const TempFolder& folder,
                                      const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& launcher = {}) {
    std::vector<std::string> words{"-c", command + " && exec \"$@\"", "sh"};
    words.insert(words.end(), launcher.begin(), launcher.end());
    words.push_back(qn::testing::build_path(TEXTSWEEP));
    words.insert(words.end(), arguments.begin(), arguments.end());
    return run_program("/bin/sh", words, folder.path(""));
}
