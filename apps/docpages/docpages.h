#pragma once

#include "repository_hosts.h"

#include <formhost/displayable.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The program's window: the user picks a project or a library of the repository and runs
// pagesmith on it; a run that fails is told in a box.
class DOCPAGES : public DISPLAYABLE {
public:
    // Runs a command line; answers what went wrong, for the box, or nothing when all went well.
    using ProcessStart = std::function<std::optional<std::string>(const std::string& command_line)>;

    explicit DOCPAGES(ProcessStart start = start_program);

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
    // Runs pagesmith on the selection and tells its failure; nothing without a selection.
    void generate_html();
    // Runs the command line's program to its end; answers, when it failed, its exit status and
    // the first line of its error output, or that it could not be started.
    static std::optional<std::string> start_program(const std::string& command_line);

    // How many runs of pagesmith failed, each told in a box.
    int failed_runs() const { return failed_runs_; }

private:
    ProcessStart start_;
    int failed_runs_ = 0;
};
