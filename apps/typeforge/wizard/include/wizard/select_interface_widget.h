#pragma once

#include "wizard/ews_widget.h"

#include "model/ews_interface_base.h"

#include <corerun/array.hpp>

#include <cstdint>
#include <string>

class EWS_COCLASS;
class EWS_PROJECT;

// Picks one of the available interfaces, or makes a new one.
class EWS_SELECT_INTERFACE_WIDGET : public EWS_WIDGET {
public:
    EWS_SELECT_INTERFACE_WIDGET(EWS_SERVER& server, const std::vector<InterfaceRef>& available, ClusterRef cluster,
                                EWS_PROJECT& project, EWS_COCLASS* coclass, std::string proposed_name);

    void help() override;
    std::string form_name() const;

    // The interface of the selected row; null without one, so nothing nameless is added.
    InterfaceRef selected_interface() const;
    std::string selected_name() const;
    // The interface dialog on a new interface; an accepted one is offered and selected, or,
    // when its name is already available, the listed one is selected and the new one taken
    // out of the cluster it was filed into.
    void add_new();

    SortedInterfaces available_interfaces;
    corerun::Array<std::string> dummy_list;
    std::int32_t sel_index = 0;
    ClusterRef cluster;
    EWS_PROJECT& prj;
    EWS_COCLASS* coclass;
    std::string new_int_name;
};
