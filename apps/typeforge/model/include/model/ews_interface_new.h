#pragma once

#include "model/ews_class_new.h"
#include "model/ews_interface_base.h"

#include <string>

class EWS_COCLASS;

// An interface the wizard writes as a deferred class of its cluster.
class EWS_INTERFACE_NEW : public EWS_CLASS_NEW, public EWS_INTERFACE_BASE {
public:
    // Extends the project's XLNK_IDISPATCH for a dispatched coclass or its heirs, else the
    // project's XLNK_IUNKNOWN; a null cluster stands for the project's own.
    EWS_INTERFACE_NEW(std::string name, ClusterRef cluster, EWS_PROJECT& prj, const EWS_COCLASS* coclass);

    GUID iid() const override;
    const std::vector<FeatureRef>& methods() const override;
    InterfaceRef implemented_interface() const override;
    bool is_valid() const override;
    // An extended interface the wizard made leaves the project with this one.
    void on_remove() override;

    // "XLNK_" + the COM name.
    void set_int_name(const std::string& name);
    void set_iid(const GUID& iid);
    void set_implemented_interface(InterfaceRef interface);
    void add_method(FeatureRef method);
    void change_method(FeatureRef method, std::size_t position);
    void delete_method(std::size_t position);
    std::string methods_text() const;

protected:
    void generate_class() override;

private:
    GUID iid_;
    InterfaceRef implemented_interface_;
    // Shared by shallow copies, as the dialogs that edit a copy expect.
    std::shared_ptr<std::vector<FeatureRef>> methods_ = std::make_shared<std::vector<FeatureRef>>();
};
