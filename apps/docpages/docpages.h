#pragma once

#include "repository_hosts.h"

#include <formhost/displayable.h>

#include <cstdint>
#include <functional>
#include <string>

// The program's window: the user picks a project or a library of the repository and starts
// pagesmith on it, without waiting for it.
class DOCPAGES : public DISPLAYABLE {
public:
    using ProcessStart = std::function<void(const std::string& command_line)>;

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
    // Starts pagesmith on the selection; nothing without one.
    void generate_html();
    // Starts the command line's program and lets it run; a failure goes unnoticed.
    static void start_program(const std::string& command_line);

private:
    ProcessStart start_;
};
