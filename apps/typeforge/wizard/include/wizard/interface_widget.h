#pragma once

#include "wizard/class_widget.h"
#include "wizard/shown_list.h"

#include "model/ews_feature_base.h"
#include "model/xlnk_guid.h"

#include <corerun/array.hpp>

#include <cstdint>
#include <memory>
#include <string>

class EWS_INTERFACE_NEW;

// An interface the wizard writes: its Base page and the page "Interface" with its COM name,
// IID, the interface it extends and its methods. A dialog (form 1) and the object of the
// interface wizard page.
class INTERFACE_WIDGET : public CLASS_WIDGET {
public:
    INTERFACE_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_INTERFACE_NEW> interface, std::string title);

    void help() override;
    // The COM name follows the class name.
    void on_change_name() override;
    // The class name follows the COM name.
    void synchronize_names();
    EWS_INTERFACE_NEW& interface() const;

    XLNK_GUID* iid();
    void set_iid();
    std::string implemented_name() const;
    void set_implemented_interface();

    corerun::Array<EWS_FEATURE_BASE*>* methods();
    bool can_change() const;
    void add_method();
    void add_property();
    void change_method();
    void delete_method();

    std::string int_name;
    std::int32_t selected_index = 0;

private:
    XLNK_GUID iid_;
    ShownList<EWS_FEATURE_BASE> methods_;
};

// The wizard page of one interface, in two steps on one object: Base, then Interface.
class INTERFACE_WIDGET1 : public WISE_WIDGET {
public:
    INTERFACE_WIDGET1(EWS_SERVER& server, std::shared_ptr<INTERFACE_WIDGET> page, WISE_WIDGET* parent_page,
                      WISE_WIDGET* child_page, std::string title);

    // Step 0 leads to step 1 on the same page, step 1 to the child page.
    WISE_WIDGET* child() override;
    // Step 1 leads back to step 0, step 0 to the parent page.
    WISE_WIDGET* parent() override;
    void help() override;
    void set_parent(WISE_WIDGET* page) { parent_w_ = page; }
    std::string form_title() const;

    std::shared_ptr<INTERFACE_WIDGET> cls;
    std::int32_t step = 0;

private:
    WISE_WIDGET* parent_w_;
    WISE_WIDGET* child_w_;
    std::string form_name_;
};
