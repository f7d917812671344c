/*
 * Lets the user pick an interface or create one. available_interfaces is kept sorted and
 * dummy_list holds the names at the same positions, so sel_index, counted from 1, serves both.
 * selected_interface() gives null when the index is out of range, as with an empty list.
 */
#include "wizard/select_interface_widget.h"

#include "wizard/ews_server.h"
#include "wizard/interface_widget.h"

#include "model/ews_cluster_new.h"
#include "model/ews_interface_new.h"
#include "model/ews_project.h"

#include <algorithm>
#include <utility>

EWS_SELECT_INTERFACE_WIDGET::EWS_SELECT_INTERFACE_WIDGET(EWS_SERVER& server, const std::vector<InterfaceRef>& available,
                                                         ClusterRef cluster_of_new, EWS_PROJECT& project,
                                                         EWS_COCLASS* coclass_of_new, std::string proposed_name)
    : EWS_WIDGET(server), cluster(std::move(cluster_of_new)), prj(project), coclass(coclass_of_new),
      new_int_name(std::move(proposed_name)) {
    for (const InterfaceRef& interface : available) insert_sorted(available_interfaces, interface);
    for (const InterfaceRef& interface : available_interfaces) dummy_list.items().push_back(interface->int_name());
    if (!available_interfaces.empty()) sel_index = 1;
}

void EWS_SELECT_INTERFACE_WIDGET::help() {
    run_help("select interface.htm");
}

std::string EWS_SELECT_INTERFACE_WIDGET::form_name() const {
    return "New project '" + prj.name() + "' : Select Interface";
}

InterfaceRef EWS_SELECT_INTERFACE_WIDGET::selected_interface() const {
    if (sel_index < 1 || sel_index > static_cast<std::int32_t>(available_interfaces.size())) return nullptr;
    return available_interfaces[static_cast<std::size_t>(sel_index - 1)];
}

std::string EWS_SELECT_INTERFACE_WIDGET::selected_name() const {
    const auto interface = selected_interface();
    return interface ? interface->int_name() : "";
}

void EWS_SELECT_INTERFACE_WIDGET::add_new() {
    auto interface = std::make_shared<EWS_INTERFACE_NEW>(new_int_name, cluster, prj, coclass);
    auto dialog = std::make_unique<INTERFACE_WIDGET>(srv(), interface, "Project '" + prj.name() + "' : New Interface");
    // A cancel returns here, before the project is given the interface.
    if (!dialog->shown(1)) return;
    prj.add_class(interface);
    const auto place = std::lower_bound(available_interfaces.begin(), available_interfaces.end(), interface,
                                        [](const InterfaceRef& a, const InterfaceRef& b) { return *a < *b; });
    // Taken as a number now because the insert below invalidates place. With IA and IC listed, IB
    // gets position 1 and sel_index 2.
    const auto position = static_cast<std::int32_t>(place - available_interfaces.begin());
    // lower_bound() stops at the first entry not less than the new one, so this is the place to
    // look for an equal interface.
    if (place != available_interfaces.end() && **place == *interface) {
        srv().messages().pm().error(MESSAGE_CODE::interface_exists, {interface->int_name()});
        // Selects the interface that was there already.
        sel_index = position + 1;
        // add_class() has run by now, so the rejected interface is taken out of its cluster again,
        // provided the cluster is an EWS_CLUSTER_NEW that really lists it.
        const auto filed = std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(interface->cluster());
        if (filed && std::ranges::find(filed->classes(), std::static_pointer_cast<EWS_CLASS_BASE>(interface)) !=
                         filed->classes().end())
            filed->delete_class(*interface);
        return;
    }
    available_interfaces.insert(place, interface);
    dummy_list.items().insert(dummy_list.items().begin() + position, interface->int_name());
    sel_index = position + 1;
}
