/*
 * Represents an interface known by name alone: its feature and ancestor lists are empty, its IID
 * is zero, and generating or removing it does nothing.
 */
#include "model/ews_xlnk_interface.h"

#include "model/ews_cluster_base.h"
#include "model/xlnk_name_server.h"

// A pair from co_make("IUnknown") gives the name XLNK_IUNKNOWN and the interface name IUnknown; a
// pair from e_make has no COM spelling, so the upper-cased name serves for both.
EWS_XLNK_INTERFACE::EWS_XLNK_INTERFACE(const GTLB_INT_NAME& pair, ClusterRef cluster)
    : name_(XLNK_NAME_SERVER::xlnk_prefix() + pair.e_name()),
      int_name_(pair.co_name().value_or(pair.e_name())),
      cluster_(cluster) {}

std::string EWS_XLNK_INTERFACE::name() const {
    return name_;
}

std::string EWS_XLNK_INTERFACE::int_name() const {
    return int_name_;
}

// The link is weak, so it does not keep the cluster alive, and the result is null once the cluster
// is gone.
ClusterRef EWS_XLNK_INTERFACE::cluster() const {
    return cluster_.lock();
}

FeatureRef EWS_XLNK_INTERFACE::creator() const {
    return nullptr;
}

std::optional<std::string> EWS_XLNK_INTERFACE::path() const {
    return std::nullopt;
}

bool EWS_XLNK_INTERFACE::is_valid() const {
    return true;
}

void EWS_XLNK_INTERFACE::generate() {}

void EWS_XLNK_INTERFACE::on_remove() {}

const std::vector<FeatureRef>& EWS_XLNK_INTERFACE::own_features() const {
    return no_features();
}

const Classes& EWS_XLNK_INTERFACE::direct_ancestors() const {
    return no_classes();
}

GUID EWS_XLNK_INTERFACE::iid() const {
    return GUID{};
}

const std::vector<FeatureRef>& EWS_XLNK_INTERFACE::methods() const {
    return no_features();
}

InterfaceRef EWS_XLNK_INTERFACE::implemented_interface() const {
    return nullptr;
}
