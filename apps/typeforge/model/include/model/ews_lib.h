#pragma once

#include "model/ews_cluster_base.h"

#include <string>
#include <vector>

// A library offered on the project page, with the clusters it adds to a project.
class EWS_LIB {
public:
    EWS_LIB(std::string name, std::vector<ClusterRef> clusters);

    const std::string& name() const;
    const std::vector<ClusterRef>& clusters() const;

private:
    std::string name_;
    std::vector<ClusterRef> clusters_;
};
