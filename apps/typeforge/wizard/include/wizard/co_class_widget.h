#pragma once

#include "wizard/class_widget.h"
#include "wizard/shown_list.h"

#include "model/ews_coclass_control.h"
#include "model/ews_interface_base.h"
#include "model/xlnk_guid.h"

#include <corerun/array.hpp>

#include <cstdint>
#include <memory>
#include <string>

// A coclass's tabbed form: the last page of its wizard path (form 1) and the dialog of the
// implemented-coclasses page (form 666). Each heir takes the coclass of its own category.
class CO_CLASS_WIDGET : public CLASS_WIDGET {
public:
    // The coclass class the page takes; each heir names its own.
    using Coclass = EWS_COCLASS;

    CO_CLASS_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_COCLASS> coclass, std::string title);

    WISE_WIDGET* child() override;
    WISE_WIDGET* parent() override;
    void help() override;
    // The ProgID follows the name.
    void on_change_name() override;

    void set_parent(WISE_WIDGET* page) { parent_w_ = page; }
    CO_CLASS_WIDGET* coclass_widget() { return this; }
    virtual EWS_COCLASS& coclass() const;

    // The interface list as the Interfaces tab shows it.
    corerun::Array<EWS_INTERFACE_BASE*>* interfaces();
    // The row's interface, or null.
    InterfaceRef selected_int() const;
    bool can_change_int() const;
    void add_interface();
    void change_interface();
    void delete_interface();
    XLNK_GUID* clsid();
    void set_clsid();
    std::string reg_text() const;

    std::int32_t selected_int_index = 0;

protected:
    InterfaceRef select_new_interface(const std::optional<std::string>& suffix);

private:
    EWS_COCLASS& coclass_;
    WISE_WIDGET* parent_w_ = nullptr;
    ShownList<EWS_INTERFACE_BASE> interfaces_;
    XLNK_GUID clsid_;
};

// A dispatched coclass: its default interface and where its type library lies.
class CO_CLASS_DISPATCHED_WIDGET : public CO_CLASS_WIDGET {
public:
    using Coclass = EWS_COCLASS_DISPATCHED;

    CO_CLASS_DISPATCHED_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_COCLASS_DISPATCHED> coclass, std::string title);

    EWS_COCLASS_DISPATCHED& coclass() const override;
    void help() override;
    void set_default_interface();
    std::string default_interface_name() const;

private:
    EWS_COCLASS_DISPATCHED& dispatched_;
};

// A connectable coclass: its outgoing interface too.
class CO_CLASS_CONNECTABLE_WIDGET : public CO_CLASS_DISPATCHED_WIDGET {
public:
    using Coclass = EWS_COCLASS_CONNECTABLE;

    CO_CLASS_CONNECTABLE_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_COCLASS_CONNECTABLE> coclass, std::string title);

    EWS_COCLASS_CONNECTABLE& coclass() const override;
    void help() override;
    void set_default_outgoing_interface();
    std::string default_outgoing_interface_name() const;

private:
    EWS_COCLASS_CONNECTABLE& connectable_;
};

// A control: its control categories as well.
class CO_CLASS_CONTROL_WIDGET : public CO_CLASS_CONNECTABLE_WIDGET {
public:
    using Coclass = EWS_COCLASS_CONTROL;

    // Preselects the nine categories a new control usually implements.
    CO_CLASS_CONTROL_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_COCLASS_CONTROL> coclass, std::string title);

    EWS_COCLASS_CONTROL& coclass() const override;
    void help() override;
    void accept() override;
    void select_category(const std::string& short_name);
    // Preselects the categories the control has, for a dialog that changes it.
    void select_own_categories();

    corerun::Array<std::string> categories_list;
    corerun::Array<std::int32_t> selected_items;

private:
    EWS_COCLASS_CONTROL& control_;
};

// The dialog object of the coclass's category, for the implemented-coclasses page.
std::unique_ptr<CO_CLASS_WIDGET> make_coclass_dialog(EWS_SERVER& server, const std::shared_ptr<EWS_COCLASS>& coclass,
                                                     const std::string& title);
