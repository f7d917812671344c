#pragma once

#include "program_run.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// The programs started and not yet seen ending. A timer on the window thread looks at them
// without waiting and tells each failure; a program that ends well is forgotten silently. When
// the object goes, the programs that still run keep running, their handles closed.
class ProgramRuns {
public:
    // Tells the text of a failure: a run that could not start, or ended with a nonzero status.
    using Tell = std::function<void(const std::string& failure)>;

    // `name` names the program in the failure texts.
    ProgramRuns(std::string name, Tell tell);
    ~ProgramRuns();
    ProgramRuns(const ProgramRuns&) = delete;
    ProgramRuns& operator=(const ProgramRuns&) = delete;

    // Starts the command line's program and returns at once; a failed start is told at once.
    void start(const std::string& command_line);
    // Looks at every run once, without waiting.
    void check();
    // How many runs are not yet seen ending.
    std::size_t running() const { return runs_.size(); }

private:
    static void CALLBACK on_tick(HWND, UINT, UINT_PTR timer, DWORD);
    void stop_ticking();

    std::string name_;
    Tell tell_;
    std::vector<ProgramRun> runs_;
    UINT_PTR timer_ = 0;
};
