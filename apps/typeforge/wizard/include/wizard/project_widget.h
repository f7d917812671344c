#pragma once

#include "wizard/ews_widget.h"

#include "model/ews_lib.h"

#include <corerun/array.hpp>

#include <cstdint>
#include <string>
#include <vector>

class EWS_PROJECT;

// The project page: name, folder, target and the libraries the project uses.
class PROJECT_WIDGET : public WISE_WIDGET {
public:
    PROJECT_WIDGET(EWS_SERVER& server, EWS_PROJECT& project);

    bool is_valid() override;
    // A name the project cannot take with the chosen libraries is refused in a box, and the
    // page stays.
    void next() override;
    WISE_WIDGET* child() override;
    void help() override;
    // Stores the chosen libraries and makes the root class fit the target.
    void accept() override;
    std::string form_name() const;

    // The folder browser; a chosen folder becomes the project's path.
    void set_path();
    // The used libraries' positions, or the COM binding library alone for a new COM server.
    void init_sel_list();
    // The libraries at the positions of sel_list, in its order.
    std::vector<EWS_LIB> selected_libraries() const;

    EWS_PROJECT& prj;
    std::vector<EWS_LIB> libs;
    corerun::Array<std::string> lib_list;
    corerun::Array<std::int32_t> sel_list;
};
