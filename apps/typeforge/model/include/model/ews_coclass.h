#pragma once

#include "model/ews_class_new.h"
#include "model/ews_coclass_base.h"
#include "model/ews_interface_base.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The kinds of coclass the wizard offers, numbered as its category page numbers them.
enum class CoclassCategory : std::int32_t { non_aggregated = 0, aggregated, dispatch, connect, control };

// A simple coclass: a class the wizard writes that implements its interfaces and is
// registered under the project's name and its own.
class EWS_COCLASS : public EWS_CLASS_NEW, public EWS_COCLASS_BASE {
public:
    // An empty coclass; make completes it once the object's category is known.
    explicit EWS_COCLASS(EWS_PROJECT& prj);

    // A void name is made unique in the project; a null cluster stands for the project's own.
    template <class Category = EWS_COCLASS>
    static std::shared_ptr<Category> create(const std::optional<std::string>& name, EWS_PROJECT& prj,
                                            ClusterRef cluster) {
        auto coclass = std::make_shared<Category>(prj);
        coclass->make(name, std::move(cluster));
        return coclass;
    }
    // Names the coclass, gives it a CLSID, a ProgID, the creation procedure make and one
    // interface of its own.
    virtual void make(const std::optional<std::string>& name, ClusterRef cluster);

    std::optional<std::string> progid() const override;
    std::optional<GUID> clsid() const override;
    std::optional<std::string> version() const override;
    void set_progid();
    void set_clsid(const GUID& clsid);

    const SortedInterfaces& interfaces() const;
    void add_interface(InterfaceRef interface);
    void change_interface(InterfaceRef interface, std::size_t position);
    void delete_interface(std::size_t position);

    // A copy of the coclass's own class that shares its lists and the objects it refers to.
    virtual std::shared_ptr<EWS_COCLASS> shallow_copy() const;
    virtual CoclassCategory category() const;
    bool is_aggregated() const override;
    // Reached through IDispatch: a dispatched coclass or one of its heirs.
    virtual bool is_dispatched() const;
    virtual std::string base_coclass_name() const;
    std::string attr_name() const;
    std::optional<std::string> root_attr() const;
    std::string root_attr_init() const;
    std::string int_inheritance() const;
    virtual std::string category_inheritance() const;
    SortedInterfaces all_interfaces_to_implement() const;
    std::string ints_iml_text() const;

    bool is_valid() const override;
    void on_remove() override;
    // Files the interfaces again that on_remove took out of the project.
    virtual void file_interfaces();

protected:
    void generate_class() override;
    std::string inh_sim(const std::string& parent) const;

private:
    // Shared by shallow copies, as the dialogs that edit a copy expect.
    std::shared_ptr<SortedInterfaces> interfaces_ = std::make_shared<SortedInterfaces>();
    GUID clsid_{};
    std::string progid_;
};
