#pragma once

#include "wizard/ews_widget.h"
#include "wizard/shown_list.h"

#include "model/ews_entity_base.h"

#include <corerun/array.hpp>

#include <cstdint>
#include <memory>
#include <string>

class EWS_COMETHOD_NEW;
class EWS_COPARAM_NEW;
class EWS_COTYPE_BASE;

// A method of an interface: its name, result type and parameters.
class EWS_METHOD_WIDGET : public EWS_WIDGET {
public:
    EWS_METHOD_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_COMETHOD_NEW> edited, std::string title);

    bool is_valid() override;
    void help() override;
    const std::string& form_name() const { return form_name_; }

    std::string type_name() const;
    void set_type();
    corerun::Array<EWS_ENTITY_BASE*>* params();
    bool can_change() const;
    void add_param();
    void change_param();
    void delete_param();

    std::shared_ptr<EWS_COMETHOD_NEW> method;
    std::int32_t selected_index = 0;

private:
    std::string form_name_;
    ShownList<EWS_ENTITY_BASE> params_;
};

// A property, which becomes a get_ and a put_ method.
class EWS_PROPERTY_WIDGET : public EWS_WIDGET {
public:
    EWS_PROPERTY_WIDGET(EWS_SERVER& server, std::string title);

    bool is_valid() override;
    void help() override;
    const std::string& form_name() const { return form_name_; }

    void set_type();
    std::string type_name() const;
    // get_<name> with the parameter <name>_ pointing to the type.
    std::shared_ptr<EWS_COMETHOD_NEW> get_method() const;
    // put_<name> with the parameter <name>_ of the type.
    std::shared_ptr<EWS_COMETHOD_NEW> put_method() const;

    std::string name;
    std::shared_ptr<EWS_COTYPE_BASE> type;

private:
    std::string form_name_;
};

// A parameter of a method: its name and type.
class EWS_PARAM_WIDGET : public EWS_WIDGET {
public:
    EWS_PARAM_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_COPARAM_NEW> edited, std::string title);

    bool is_valid() override;
    void help() override;
    const std::string& form_name() const { return form_name_; }

    std::string type_name() const;
    void set_type();

    std::shared_ptr<EWS_COPARAM_NEW> param;

private:
    std::string form_name_;
};
