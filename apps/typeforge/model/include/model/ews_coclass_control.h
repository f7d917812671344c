#pragma once

#include "model/ews_coclass_connectable.h"
#include "model/ews_coclass_implementation.h"

#include <memory>
#include <vector>

// A connectable coclass that draws itself and implements control categories.
class EWS_COCLASS_CONTROL : public EWS_COCLASS_CONNECTABLE {
public:
    using EWS_COCLASS_CONNECTABLE::EWS_COCLASS_CONNECTABLE;

    std::shared_ptr<EWS_COCLASS> shallow_copy() const override;
    CoclassCategory category() const override;

    // Adds the function OnDraw.
    void make(const std::optional<std::string>& name, ClusterRef cluster) override;

    std::string base_coclass_name() const override;
    // One more parent per category.
    std::string category_inheritance() const override;

    const std::vector<std::shared_ptr<EWS_COCLASS_IMPLEMENTATION>>& categories() const;
    void set_categories(std::vector<std::shared_ptr<EWS_COCLASS_IMPLEMENTATION>> categories);

private:
    std::vector<std::shared_ptr<EWS_COCLASS_IMPLEMENTATION>> categories_;
};
