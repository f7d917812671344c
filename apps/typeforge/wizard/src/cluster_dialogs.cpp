/*
 * Lets the user pick the cluster for a class, or create a new one for it. The selection dialog
 * keeps two parallel lists, the clusters and their names for display, with sel_item as a 1-based
 * position in both. Its add() opens the second dialog and puts the accepted cluster at the front,
 * but the project is handed that cluster only in accept().
 */
#include "wizard/cluster_dialogs.h"

#include "wizard/ews_server.h"

#include "model/ews_cluster_new.h"
#include "model/ews_project.h"


namespace {

// Clusters are equal by their contents.
bool same_cluster(const EWS_CLUSTER_BASE& a, const EWS_CLUSTER_BASE& b) {
    return typeid(a) == typeid(b) && a.name() == b.name() && a.path() == b.path() && a.classes() == b.classes();
}

}  // namespace

EWS_SEL_CLUSTER_WIDGET::EWS_SEL_CLUSTER_WIDGET(EWS_SERVER& server, const ClusterRef& current, EWS_PROJECT& project)
    : EWS_WIDGET(server), prj(project), avalable_clusters(project.clusters()) {
    for (std::size_t index = 0; index < avalable_clusters.size(); ++index) {
        prj_clusters.items().push_back(avalable_clusters[index]->name());
        // Positions count from 1, so a match at index 2 gives sel_item 3; with several equal
        // clusters the last one wins.
        if (current && same_cluster(*avalable_clusters[index], *current)) sel_item = static_cast<std::int32_t>(index + 1);
    }
    // A current cluster that the project does not list is still offered, at the front.
    if (sel_item == 0 && current) offer_first(current);
}

// Both lists must grow together, because selected_cluster() checks its range against the names and
// then indexes the clusters.
void EWS_SEL_CLUSTER_WIDGET::offer_first(const ClusterRef& cluster) {
    avalable_clusters.insert(avalable_clusters.begin(), cluster);
    prj_clusters.items().insert(prj_clusters.items().begin(), cluster->name());
    sel_item = 1;
}

ClusterRef EWS_SEL_CLUSTER_WIDGET::selected_cluster() const {
    if (sel_item < 1 || sel_item > static_cast<std::int32_t>(prj_clusters.items().size())) return nullptr;
    return avalable_clusters[static_cast<std::size_t>(sel_item - 1)];
}

std::string EWS_SEL_CLUSTER_WIDGET::selected_cluster_name() const {
    const auto cluster = selected_cluster();
    return cluster ? cluster->name() : "";
}

std::string EWS_SEL_CLUSTER_WIDGET::selected_cluster_path() const {
    const auto cluster = selected_cluster();
    return cluster ? cluster->path().value_or("") : "";
}

bool EWS_SEL_CLUSTER_WIDGET::is_valid() {
    const auto cluster = selected_cluster();
    return cluster && cluster->is_valid();
}

void EWS_SEL_CLUSTER_WIDGET::help() {
    run_help("select cluster.htm");
}

void EWS_SEL_CLUSTER_WIDGET::accept() {
    EWS_WIDGET::accept();
    // The cast lets only an EWS_CLUSTER_NEW through, so other kinds of cluster and an empty
    // selection add nothing.
    if (auto created = std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(selected_cluster())) prj.add_cluster(created);
}

void EWS_SEL_CLUSTER_WIDGET::add() {
    auto dialog = std::make_unique<EWS_CLUSTER_WIDGET>(srv());
    if (dialog->shown(1)) offer_first(dialog->cluster);
}

EWS_CLUSTER_WIDGET::EWS_CLUSTER_WIDGET(EWS_SERVER& server)
    : EWS_WIDGET(server), cluster(std::make_shared<EWS_CLUSTER_NEW>(server, "New_Cluster", "New Cluster")) {}

bool EWS_CLUSTER_WIDGET::is_valid() {
    return cluster->is_valid();
}

void EWS_CLUSTER_WIDGET::help() {
    run_help("select cluster.htm");
    run_help("new cluster.htm");
}

void EWS_CLUSTER_WIDGET::set_path() {
    if (const auto folder = browse_folder()) cluster->set_path(*folder);
}
