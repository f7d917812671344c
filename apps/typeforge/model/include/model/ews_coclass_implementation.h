#pragma once

#include "model/ews_coclass_base.h"
#include "model/ews_interface_base.h"

#include <string>

class EWS_MODEL_SERVER;

// A control category a control implements: a class of the COM binding library with its
// interfaces. It is never written.
class EWS_COCLASS_IMPLEMENTATION : public EWS_COCLASS_BASE {
public:
    EWS_COCLASS_IMPLEMENTATION(EWS_MODEL_SERVER& server, std::string name, SortedInterfaces interfaces);

    std::string name() const override;
    // The one cluster "XLNK" that every category shares.
    ClusterRef cluster() const override;
    FeatureRef creator() const override;
    std::optional<std::string> path() const override;
    bool is_valid() const override;
    void generate() override;
    void on_remove() override;
    // Void: the class is never written.
    const std::vector<FeatureRef>& own_features() const override;
    const Classes& direct_ancestors() const override;
    std::optional<std::string> progid() const override;
    std::optional<GUID> clsid() const override;
    std::optional<std::string> version() const override;
    bool is_aggregated() const override;

    const SortedInterfaces& interfaces() const;
    // The name without "XLNK_".
    std::string cat_name() const;

private:
    ClusterRef cluster_;
    std::string name_;
    SortedInterfaces interfaces_;
};
