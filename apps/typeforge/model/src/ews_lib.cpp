/*
 * Read-only pairing of a library name with its clusters, both fixed at construction.
 */
#include "model/ews_lib.h"

#include <utility>

EWS_LIB::EWS_LIB(std::string name, std::vector<ClusterRef> clusters)
    : name_(std::move(name)), clusters_(std::move(clusters)) {}

const std::string& EWS_LIB::name() const {
    return name_;
}

const std::vector<ClusterRef>& EWS_LIB::clusters() const {
    return clusters_;
}
