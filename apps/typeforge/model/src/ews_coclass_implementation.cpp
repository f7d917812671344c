/*
 * Represents a component category as a coclass that already exists: it has a name and interfaces,
 * but nothing to generate, register or clean up. Most answers are therefore fixed, empty ones.
 * Controls use its name to add an inheritance clause.
 */
#include "model/ews_coclass_implementation.h"

#include "model/ews_model_server.h"

#include <algorithm>
#include <utility>

EWS_COCLASS_IMPLEMENTATION::EWS_COCLASS_IMPLEMENTATION(EWS_MODEL_SERVER& server, std::string name,
                                                       SortedInterfaces interfaces)
    : cluster_(server.category_cluster()), name_(std::move(name)) {
    // Inserting one by one establishes the sorted, duplicate-free order whatever order the
    // caller's list has.
    for (auto& interface : interfaces) insert_sorted(interfaces_, std::move(interface));
}

std::string EWS_COCLASS_IMPLEMENTATION::name() const {
    return name_;
}

ClusterRef EWS_COCLASS_IMPLEMENTATION::cluster() const {
    return cluster_;
}

// There is no creator, so callers must test for null before using the result.
FeatureRef EWS_COCLASS_IMPLEMENTATION::creator() const {
    return nullptr;
}

std::optional<std::string> EWS_COCLASS_IMPLEMENTATION::path() const {
    return std::nullopt;
}

bool EWS_COCLASS_IMPLEMENTATION::is_valid() const {
    return true;
}

void EWS_COCLASS_IMPLEMENTATION::generate() {}

void EWS_COCLASS_IMPLEMENTATION::on_remove() {}

const std::vector<FeatureRef>& EWS_COCLASS_IMPLEMENTATION::own_features() const {
    return no_features();
}

const Classes& EWS_COCLASS_IMPLEMENTATION::direct_ancestors() const {
    return no_classes();
}

std::optional<std::string> EWS_COCLASS_IMPLEMENTATION::progid() const {
    return std::nullopt;
}

std::optional<GUID> EWS_COCLASS_IMPLEMENTATION::clsid() const {
    return std::nullopt;
}

std::optional<std::string> EWS_COCLASS_IMPLEMENTATION::version() const {
    return std::nullopt;
}

bool EWS_COCLASS_IMPLEMENTATION::is_aggregated() const {
    return false;
}

const SortedInterfaces& EWS_COCLASS_IMPLEMENTATION::interfaces() const {
    return interfaces_;
}

// Gives the name without the library prefix, while name() returns it in full.
std::string EWS_COCLASS_IMPLEMENTATION::cat_name() const {
    return EWS_MODEL_SERVER::get_vp_name(name_);
}
