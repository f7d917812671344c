/*
 * Collects the settings of a new project and the libraries it uses. libs holds the libraries on
 * offer, lib_list their names in the same order, and sel_list the chosen positions counted from 1.
 * next() asks the project whether it refuses the names before moving on, and accept() writes the
 * selection into the project.
 */
#include "wizard/project_widget.h"

#include "wizard/class_widget.h"
#include "wizard/ews_server.h"

#include "model/ews_project.h"
#include "model/ews_root_class.h"

#include <formhost/vl_windows_system.h>

PROJECT_WIDGET::PROJECT_WIDGET(EWS_SERVER& server, EWS_PROJECT& project) : WISE_WIDGET(server), prj(project) {
    libs.emplace_back("tarn", std::vector<ClusterRef>{server.tarn_cluster()});
    libs.emplace_back("vl", std::vector<ClusterRef>{server.vl_cluster()});
    libs.emplace_back("xlnk", std::vector<ClusterRef>{server.xlnk_cluster()});
    // Needs libs to be filled, as it looks positions up there.
    init_sel_list();
    for (const EWS_LIB& lib : libs) lib_list.items().push_back(lib.name());
}

void PROJECT_WIDGET::init_sel_list() {
    std::vector<std::int32_t>& selected = sel_list.items();
    selected.clear();
    if (prj.used_libraries().empty()) {
        // 3 is xlnk, the third entry of libs; reordering them in the constructor changes what a
        // COM project starts with.
        if (prj.target() == EWS_PROJECT::ews_target_com) selected.push_back(3);
        return;
    }
    for (const EWS_LIB& used : prj.used_libraries()) {
        // 0 stands for a library not on offer; selected_libraries() leaves it out, so accept()
        // drops it from the project.
        std::int32_t position = 0;
        for (std::size_t index = 0; index < libs.size(); ++index)
            if (libs[index].name() == used.name()) position = static_cast<std::int32_t>(index + 1);
        selected.push_back(position);
    }
}

bool PROJECT_WIDGET::is_valid() {
    return prj.is_valid();
}

void PROJECT_WIDGET::next() {
    // With invalid settings the name check is skipped and the base class handles the step.
    if (is_valid()) {
        if (const auto refusal = prj.name_refusal(selected_libraries())) {
            sys().message_error(EWS_SERVER::caption, *refusal);
            return;
        }
    }
    WISE_WIDGET::next();
}

WISE_WIDGET* PROJECT_WIDGET::child() {
    return srv().make<ROOT_WIDGET>(srv(), prj.root(), "Project '" + prj.name() + "' : Root Class").get();
}

void PROJECT_WIDGET::help() {
    run_help("new project.htm");
}

std::vector<EWS_LIB> PROJECT_WIDGET::selected_libraries() const {
    std::vector<EWS_LIB> selected;
    for (std::int32_t position : sel_list.items()) {
        if (position >= 1 && position <= static_cast<std::int32_t>(libs.size()))
            selected.push_back(libs[static_cast<std::size_t>(position - 1)]);
    }
    return selected;
}

void PROJECT_WIDGET::accept() {
    prj.reset_root();
    prj.used_libraries() = selected_libraries();
    for (const EWS_LIB& lib : prj.used_libraries())
        for (const ClusterRef& cluster : lib.clusters()) prj.add_cluster(cluster);
    EWS_WIDGET::accept();
}

std::string PROJECT_WIDGET::form_name() const {
    return "New project '" + prj.name() + "'";
}

void PROJECT_WIDGET::set_path() {
    if (const auto folder = browse_folder()) prj.set_path(*folder);
}
