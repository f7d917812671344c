#pragma once

#include "qnapi/descriptors.h"
#include "qnapi/xlnk_guid.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qnhost {

// Where a repository file says something.
struct Where {
    std::string file;
    int line = 0;
};

struct HostFeature {
    Where where;
    std::shared_ptr<QNAPI_FEATURE_DSC> dsc;
    std::shared_ptr<QNAPI_FULL_FEATURE_DSC> full;
    std::vector<std::string> short_lines;
};

struct HostCluster;

struct HostClass {
    Where where;
    const HostCluster* cluster = nullptr;
    std::shared_ptr<QNAPI_CLASS_DSC> dsc;
    std::shared_ptr<QNAPI_FULL_CLASS_DSC> full;
    // Own features; kept in place, since inherited lists point at them.
    std::vector<std::unique_ptr<HostFeature>> features;
    std::vector<const HostFeature*> inherited;
    std::vector<const HostClass*> parents;
    // Every proper ancestor once, nearest parents first.
    std::vector<const HostClass*> ancestors;
    Text progid;
    std::shared_ptr<XLNK_GUID> clsid;
    std::shared_ptr<XLNK_GUID> iid;
    std::vector<std::string> flat_lines;
    std::vector<std::string> short_lines;

    // How types name the class: its name before any "[".
    std::string name() const;
    const HostFeature* own_feature(std::string_view final_name) const;
};

struct HostCluster {
    Where where;
    std::shared_ptr<QNAPI_CLUSTER_DSC> dsc;
    std::vector<const HostCluster*> uses;
    std::vector<std::unique_ptr<HostClass>> classes;
    std::shared_ptr<QNAPI_FULL_CLUSTER_DSC> full;
    // Set for a project, and for a library.
    std::shared_ptr<QNAPI_PROJECT_DSC> project;
    std::shared_ptr<QNAPI_LIBRARY_DSC> library;

    const std::string& name() const;
};

// The repository that the folder's files describe, with every reference resolved.
class HostRepository {
public:
    std::vector<std::unique_ptr<HostCluster>> clusters;

    const HostCluster* cluster(std::string_view name) const;
    // The class that a type names: in `from`, then the clusters it uses, then anywhere.
    const HostClass* find_class(std::string_view type_name, const HostCluster* from = nullptr) const;
    // In the descriptor's cluster when it names one.
    const HostClass* find_class(const QNAPI_CLASS_DSC& dsc) const;
    // Declared in the descriptor's class, else inherited by it.
    const HostFeature* find_feature(const QNAPI_FEATURE_DSC& dsc) const;
    // The class of a type in the context of a class: a formal generic's constraint, else the
    // class the type names.
    const HostClass* class_of_type(std::string_view type_name, const HostClass* context) const;
};

// The class name a type writes: without an "expanded " prefix, up to any "[", without the
// blanks around it.
std::string class_name_of(std::string_view type_name);

// Whether `other` conforms to `type`: the same class or one of its ancestors.
bool conforms(const HostClass& other, const HostClass& type);

}  // namespace qnhost
