#pragma once

#include "program_runs.h"
#include "repository_hosts.h"

#include <formhost/displayable.h>

#include <cstdint>
#include <functional>
#include <string>

// The program's window: the user picks a project or a library of the repository and starts
// pagesmith on it, without waiting; a run that fails is told in a box when it ends.
class DOCPAGES : public DISPLAYABLE {
public:
    // Starts a command line's program.
    using ProcessStart = std::function<void(const std::string& command_line)>;

    // Without a start of its own, starts pagesmith for real.
    explicit DOCPAGES(ProcessStart start = {});

    ProjectHost* selected_project = nullptr;
    LibraryHost* selected_library = nullptr;
    // 1: projects are listed, 2: libraries.
    std::int32_t view_kind = 1;
    // 1: short form, 2: source code.
    std::int32_t index_kind = 1;

    bool is_view_project() const { return view_kind == 1; }
    bool is_view_library() const { return view_kind == 2; }
    // Whether something of the listed kind is selected.
    bool is_selected() const;

    // The repository, listed when the form first asks for it.
    RepositoryHost& repository() const { return RepositoryHost::program(); }

    // Registers the program's form base and shows its window until the user closes it.
    void make();
    // Starts pagesmith on the selection; nothing without a selection.
    void generate_html();
    // Starts the command line's program and returns at once.
    void start_program(const std::string& command_line);

    // How many runs of pagesmith failed, each told in a box.
    int failed_runs() const { return failed_runs_; }

private:
    int failed_runs_ = 0;
    ProgramRuns runs_;
    ProcessStart start_;
};
