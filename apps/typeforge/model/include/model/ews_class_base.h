#pragma once

#include "model/ews_feature_base.h"
#include "model/ews_type_base.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EWS_CLUSTER_BASE;
using ClusterRef = std::shared_ptr<EWS_CLUSTER_BASE>;

// A class of the model: one the wizard writes or one of a library.
class EWS_CLASS_BASE : public EWS_TYPE_BASE, public std::enable_shared_from_this<EWS_CLASS_BASE> {
public:
    virtual ClusterRef cluster() const = 0;
    // Null for a class without a creation procedure.
    virtual FeatureRef creator() const = 0;
    // The class file; void for a class that is never written.
    virtual std::optional<std::string> path() const = 0;
    // Takes the classes that depend on this one out of the project.
    virtual void on_remove() = 0;
};

using ClassRef = std::shared_ptr<EWS_CLASS_BASE>;
using Classes = std::vector<ClassRef>;
