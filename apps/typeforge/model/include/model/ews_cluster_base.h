#pragma once

#include "model/ews_class_base.h"

#include <corerun/object.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EWS_COCLASS_BASE;
class EWS_INTERFACE_BASE;
class EWS_TMPL_SERVER;

// A cluster of a project. Order and equality go by the name as it is, unlike classes.
class EWS_CLUSTER_BASE : public corerun::Object {
public:
    virtual ~EWS_CLUSTER_BASE() = default;

    virtual std::string name() const = 0;
    virtual std::optional<std::string> path() const = 0;
    virtual const Classes& classes() const = 0;
    virtual void generate() = 0;
    virtual std::string generating_info() const = 0;

    virtual bool is_valid() const;
    bool has_class(const EWS_CLASS_BASE& c) const;
    ClassRef get_class(const std::string& name) const;
    // By upper-cased name.
    std::vector<std::shared_ptr<EWS_COCLASS_BASE>> get_co_classes() const;
    std::vector<std::shared_ptr<EWS_INTERFACE_BASE>> get_interfaces() const;
    // The cluster's line in the project files.
    std::string esd_string(EWS_TMPL_SERVER& tmpl) const;
    // Void for a cluster without coclasses and interfaces.
    std::optional<std::string> reg_file_text() const;
    std::optional<std::string> cluster_bat_text() const;

    friend bool operator<(const EWS_CLUSTER_BASE& a, const EWS_CLUSTER_BASE& b) { return a.name() < b.name(); }
};
