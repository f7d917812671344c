#pragma once

#include "model/ews_coclass_aggregated.h"

// A coclass reached through IDispatch, with a default interface and, unless the type library is
// inside the server, a function giving its path.
class EWS_COCLASS_DISPATCHED : public EWS_COCLASS_AGGREGATED {
public:
    using EWS_COCLASS_AGGREGATED::EWS_COCLASS_AGGREGATED;

    std::shared_ptr<EWS_COCLASS> shallow_copy() const override;
    CoclassCategory category() const override;
    bool is_dispatched() const override;

    // The first interface becomes the default one.
    void make(const std::optional<std::string>& name, ClusterRef cluster) override;

    std::string base_coclass_name() const override;
    std::string category_inheritance() const override;
    std::string features_text() const override;
    bool is_valid() const override;

    const InterfaceRef& default_interface() const;
    void set_default_interface(InterfaceRef interface);
    bool is_tlb_inside() const;
    void set_is_tlb_inside(bool inside);

private:
    InterfaceRef default_interface_;
    bool is_tlb_inside_ = false;
};
