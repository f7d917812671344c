#include "docpages.h"

#include <environment/qn_environment.h>
#include <formhost/vl_windows_system.h>
#include <win32/program_start.h>

#include <optional>
#include <utility>

namespace {

constexpr std::int32_t main_form = 1;

// pagesmith in the folder, else found by the platform's search; the name and the index kind
// as its arguments. Nullopt when no command line can name the program.
std::optional<std::string> pagesmith_command_line(const std::optional<std::string>& bin_folder,
                                                  const std::string& name, bool source_code) {
    return win32::command_line_of({(bin_folder ? *bin_folder + "/" : std::string()) + "pagesmith.exe", "/prj:" + name,
                                   source_code ? "/ref:source" : "/ref:short"});
}

}  // namespace

DOCPAGES::DOCPAGES(ProcessStart start)
    : runs_("pagesmith",
            [this](const std::string& failure) {
                ++failed_runs_;
                sys().message_error("docpages", failure);
            }),
      start_(start ? std::move(start) : [this](const std::string& command_line) { runs_.start(command_line); }) {}

bool DOCPAGES::is_selected() const {
    return is_view_project() ? selected_project != nullptr : selected_library != nullptr;
}

void DOCPAGES::make() {
    view_kind = 1;
    index_kind = 1;
    add_resource_file("docpages.vlf");
    display(main_form);
}

void DOCPAGES::generate_html() {
    if (!is_selected()) return;
    const std::string name = is_view_project() ? selected_project->name() : selected_library->name();
    const auto command_line = pagesmith_command_line(QN_ENVIRONMENT().env_item("QN_Bin"), name, index_kind == 2);
    if (command_line) start_program(*command_line);
}

void DOCPAGES::start_program(const std::string& command_line) {
    start_(command_line);
}
