#pragma once

#include "model/ews_coclass_dispatched.h"

// A dispatched coclass with an outgoing interface for its events.
class EWS_COCLASS_CONNECTABLE : public EWS_COCLASS_DISPATCHED {
public:
    using EWS_COCLASS_DISPATCHED::EWS_COCLASS_DISPATCHED;

    std::shared_ptr<EWS_COCLASS> shallow_copy() const override;
    CoclassCategory category() const override;

    // Adds the outgoing interface, named with "Events".
    void make(const std::optional<std::string>& name, ClusterRef cluster) override;

    std::string base_coclass_name() const override;
    std::string features_text() const override;
    bool is_valid() const override;
    void on_remove() override;
    void file_interfaces() override;

    const InterfaceRef& default_outgoing_interface() const;
    // Filed into the project but not among the interfaces the coclass implements.
    void set_default_outgoing_interface(InterfaceRef interface);

protected:
    void generate_dependencies() override;

private:
    InterfaceRef default_outgoing_interface_;
};
