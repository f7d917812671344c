#include "host_repository.h"

#include <algorithm>

namespace qnhost {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const HostClass* class_in(const HostCluster& cluster, std::string_view name) {
    for (const auto& cls : cluster.classes)
        if (cls->name() == name) return cls.get();
    return nullptr;
}

}  // namespace

std::string class_name_of(std::string_view type_name) {
    constexpr std::string_view expanded = "expanded ";
    type_name = trimmed(type_name);
    if (type_name.starts_with(expanded)) type_name.remove_prefix(expanded.size());
    return std::string(trimmed(type_name.substr(0, type_name.find('['))));
}

bool conforms(const HostClass& other, const HostClass& type) {
    return &other == &type || std::ranges::find(other.ancestors, &type) != other.ancestors.end();
}

std::string HostClass::name() const {
    return class_name_of(dsc->name.value_or(""));
}

const HostFeature* HostClass::own_feature(std::string_view final_name) const {
    for (const auto& feature : features)
        if (feature->dsc->name == final_name) return feature.get();
    return nullptr;
}

const std::string& HostCluster::name() const {
    return *dsc->name;
}

const HostCluster* HostRepository::cluster(std::string_view name) const {
    for (const auto& cluster : clusters)
        if (cluster->name() == name) return cluster.get();
    return nullptr;
}

const HostClass* HostRepository::find_class(std::string_view type_name, const HostCluster* from) const {
    const std::string name = class_name_of(type_name);
    if (from) {
        if (const auto* found = class_in(*from, name)) return found;
        for (const auto* used : from->uses)
            if (const auto* found = class_in(*used, name)) return found;
    }
    for (const auto& cluster : clusters)
        if (const auto* found = class_in(*cluster, name)) return found;
    return nullptr;
}

const HostClass* HostRepository::find_class(const QNAPI_CLASS_DSC& dsc) const {
    if (!dsc.name) return nullptr;
    if (!dsc.cluster) return find_class(*dsc.name);
    const auto* named = cluster(*dsc.cluster);
    return named ? class_in(*named, class_name_of(*dsc.name)) : nullptr;
}

const HostFeature* HostRepository::find_feature(const QNAPI_FEATURE_DSC& dsc) const {
    const auto* cls = dsc.class_dsc ? find_class(*dsc.class_dsc) : nullptr;
    if (!cls || !dsc.name) return nullptr;
    if (const auto* own = cls->own_feature(*dsc.name)) return own;
    for (const auto* inherited : cls->inherited)
        if (inherited->dsc->name == dsc.name) return inherited;
    return nullptr;
}

const HostClass* HostRepository::class_of_type(std::string_view type_name, const HostClass* context) const {
    const std::string name = class_name_of(type_name);
    const auto& generics = context ? context->full->constraint : nullptr;
    if (generics) {
        for (const auto& generic : generics->items)
            if (generic && generic->name == name) return generic->constraint ? find_class(*generic->constraint) : nullptr;
    }
    return find_class(name, context ? context->cluster : nullptr);
}

}  // namespace qnhost
