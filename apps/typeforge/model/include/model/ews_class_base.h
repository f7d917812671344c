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
    // Sorted by name.
    virtual const std::vector<FeatureRef>& own_features() const = 0;
    // In the order added.
    virtual const std::vector<std::shared_ptr<EWS_CLASS_BASE>>& direct_ancestors() const = 0;

protected:
    // The answers of a class that has none.
    static const std::vector<FeatureRef>& no_features() {
        static const std::vector<FeatureRef> none;
        return none;
    }
    static const std::vector<std::shared_ptr<EWS_CLASS_BASE>>& no_classes() {
        static const std::vector<std::shared_ptr<EWS_CLASS_BASE>> none;
        return none;
    }
};

using ClassRef = std::shared_ptr<EWS_CLASS_BASE>;
using Classes = std::vector<ClassRef>;
