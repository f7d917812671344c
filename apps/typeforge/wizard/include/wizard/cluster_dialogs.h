#pragma once

#include "wizard/ews_widget.h"

#include "model/ews_cluster_base.h"

#include <corerun/array.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EWS_CLUSTER_NEW;
class EWS_PROJECT;

// Picks the cluster a class moves to, among the project's clusters and new ones.
class EWS_SEL_CLUSTER_WIDGET : public EWS_WIDGET {
public:
    // The current cluster is always offered and preselected.
    EWS_SEL_CLUSTER_WIDGET(EWS_SERVER& server, const ClusterRef& current, EWS_PROJECT& project);

    bool is_valid() override;
    void help() override;
    // A chosen new cluster joins the project.
    void accept() override;
    // The new-cluster dialog; an accepted cluster is offered first and selected.
    void add();
    std::string form_name() const { return "Select Cluster"; }

    ClusterRef selected_cluster() const;
    std::string selected_cluster_name() const;
    std::string selected_cluster_path() const;

    EWS_PROJECT& prj;
    std::vector<ClusterRef> avalable_clusters;
    corerun::Array<std::string> prj_clusters;
    std::int32_t sel_item = 0;

private:
    void offer_first(const ClusterRef& cluster);
};

// Makes a new cluster: its name and folder.
class EWS_CLUSTER_WIDGET : public EWS_WIDGET {
public:
    explicit EWS_CLUSTER_WIDGET(EWS_SERVER& server);

    bool is_valid() override;
    void help() override;
    // The folder browser; a chosen folder becomes the cluster's path.
    void set_path();
    std::string form_name() const { return "New Cluster"; }

    std::shared_ptr<EWS_CLUSTER_NEW> cluster;
};
