#pragma once

#include "qnapi/descriptors.h"
#include "qnapi/xlnk_guid.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qnhost {

// Where a repository file says something; the things one file says share its name.
struct Where {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

struct HostFeature {
    std::shared_ptr<QNAPI_FEATURE_DSC> dsc;
    std::shared_ptr<QNAPI_FULL_FEATURE_DSC> full;
    std::vector<std::string> short_lines;
};

// A map from names that finds a name's entry from any text, without making a string of it.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
template <class T>
using NameIndex = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

struct HostCluster;

struct HostClass {
    Where where;
    const HostCluster* cluster = nullptr;
    std::shared_ptr<QNAPI_CLASS_DSC> dsc;
    // How types name the class: its name before any "[".
    std::string name;
    // Everything but the ancestors and descendants, which HostRepository::full_class adds.
    std::shared_ptr<QNAPI_FULL_CLASS_DSC> full;
    // Own features; kept in place, since inherited lists point at them.
    std::vector<std::unique_ptr<HostFeature>> features;
    std::vector<const HostFeature*> inherited;
    std::vector<const HostClass*> parents;
    Text progid;
    std::shared_ptr<XLNK_GUID> clsid;
    std::shared_ptr<XLNK_GUID> iid;
    std::vector<std::string> flat_lines;
    std::vector<std::string> short_lines;

    const HostFeature* own_feature(std::string_view final_name) const;
};

struct HostCluster {
    std::shared_ptr<QNAPI_CLUSTER_DSC> dsc;
    std::vector<const HostCluster*> uses;
    std::vector<std::unique_ptr<HostClass>> classes;
    std::shared_ptr<QNAPI_FULL_CLUSTER_DSC> full;
    // Set for a project, and for a library.
    std::shared_ptr<QNAPI_PROJECT_DSC> project;
    std::shared_ptr<QNAPI_LIBRARY_DSC> library;

    const std::string& name() const;
    const HostClass* class_named(std::string_view name) const;

private:
    friend class HostRepository;
    NameIndex<const HostClass*> class_names_;
};

// The repository that the folder's files describe, with every reference resolved. Names are
// found through indexes, and the ancestors and descendants of a class are walked when asked
// for, so reading and answering stay linear in the classes and their parents.
class HostRepository {
public:
    // In the order of their files.
    const std::vector<std::unique_ptr<HostCluster>>& clusters() const { return clusters_; }
    // False, and nothing added, when a cluster of that name is there already.
    bool add_cluster(std::unique_ptr<HostCluster> cluster);
    // Numbers the class after the last one added; false, and nothing added, when its cluster
    // holds a class of that name already.
    bool add_class(HostCluster& cluster, std::unique_ptr<HostClass> cls);
    // Once every parent is resolved: the heirs of each class, and the first class in reading
    // order that is among its own ancestors, or null.
    const HostClass* link_heirs();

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

    // The classes that have the class among their ancestors, in reading order.
    std::vector<const HostClass*> descendants(const HostClass& cls) const;
    // The class's full descriptor with its ancestors and descendants, as a load answers it.
    std::shared_ptr<QNAPI_FULL_CLASS_DSC> full_class(const HostClass& cls) const;

private:
    std::vector<std::unique_ptr<HostCluster>> clusters_;
    NameIndex<const HostCluster*> cluster_names_;
    // The class of each name in the first cluster, in file order, that holds one.
    NameIndex<const HostClass*> first_classes_;
    // Every class by its number less one, and the classes naming it as a parent.
    std::vector<const HostClass*> numbered_;
    std::vector<std::vector<const HostClass*>> heirs_;
};

// The class name a type writes: without an "expanded " prefix, up to any "[", without the
// blanks around it.
std::string class_name_of(std::string_view type_name);

// Every proper ancestor once, nearest parents first.
std::vector<const HostClass*> ancestors_of(const HostClass& cls);

// Whether `other` conforms to `type`: the same class or one of its ancestors.
bool conforms(const HostClass& other, const HostClass& type);

}  // namespace qnhost
