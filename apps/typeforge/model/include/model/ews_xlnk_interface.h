#pragma once

#include "model/ews_interface_base.h"
#include "model/gtlb_int_name.h"

#include <string>

// An interface of the COM binding library, known by name only and never written.
class EWS_XLNK_INTERFACE : public EWS_INTERFACE_BASE {
public:
    EWS_XLNK_INTERFACE(const GTLB_INT_NAME& pair, ClusterRef cluster);

    std::string name() const override;
    std::string int_name() const override;
    ClusterRef cluster() const override;
    FeatureRef creator() const override;
    std::optional<std::string> path() const override;
    bool is_valid() const override;
    void generate() override;
    void on_remove() override;
    // Void: the class is never written.
    const std::vector<FeatureRef>& own_features() const override;
    const Classes& direct_ancestors() const override;
    // Never filled in: library clusters are not registered.
    GUID iid() const override;
    const std::vector<FeatureRef>& methods() const override;
    InterfaceRef implemented_interface() const override;

private:
    std::string name_;
    std::string int_name_;
    std::weak_ptr<EWS_CLUSTER_BASE> cluster_;
};
