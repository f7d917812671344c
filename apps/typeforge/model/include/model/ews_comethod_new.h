#pragma once

#include "model/ews_feature_base.h"

#include <string>

// A method of a COM interface: always a deferred routine with a result type.
class EWS_COMETHOD_BASE : public EWS_FEATURE_BASE {
public:
    std::optional<std::string> implementation() const override;
    std::optional<std::string> const_value() const override;
    bool is_routine() const override;
    bool is_once() const override;
    bool is_deferred() const override;
    bool is_constant() const override;
    bool is_attribute() const override;
    bool is_valid() const override;
};

// A COM method the wizard writes; a new one has no name, no parameters and the type HRESULT.
class EWS_COMETHOD_NEW : public EWS_COMETHOD_BASE {
public:
    EWS_COMETHOD_NEW();

    std::string name() const override;
    const Entities& params() const override;
    TypeRef type() const override;

    void set_name(std::string name);
    void set_type(TypeRef type);
    void add_param(EntityRef param);
    void change_param(EntityRef param, std::size_t position);
    void delete_param(std::size_t position);

private:
    std::string name_;
    // Shared by shallow copies, as the dialogs that edit a copy expect.
    std::shared_ptr<Entities> params_ = std::make_shared<Entities>();
    TypeRef type_;
};
