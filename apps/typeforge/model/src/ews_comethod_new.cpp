/*
 * Describes methods of COM interfaces. The base part fixes the answers that make a method a
 * deferred routine without a body, and EWS_COMETHOD_NEW holds the editable name, parameters and
 * result type.
 */
#include "model/ews_comethod_new.h"

#include "model/ews_std_cotype.h"

#include <memory>
#include <utility>

std::optional<std::string> EWS_COMETHOD_BASE::implementation() const {
    return std::nullopt;
}

std::optional<std::string> EWS_COMETHOD_BASE::const_value() const {
    return std::nullopt;
}

bool EWS_COMETHOD_BASE::is_routine() const {
    return true;
}

bool EWS_COMETHOD_BASE::is_once() const {
    return false;
}

// Deferred describes the method inside its interface; a coclass implementing it asks for the text
// with deferred set to false instead.
bool EWS_COMETHOD_BASE::is_deferred() const {
    return true;
}

bool EWS_COMETHOD_BASE::is_constant() const {
    return false;
}

bool EWS_COMETHOD_BASE::is_attribute() const {
    return false;
}

bool EWS_COMETHOD_BASE::is_valid() const {
    return true;
}

// A new method returns HRESULT until set_type() replaces the type.
EWS_COMETHOD_NEW::EWS_COMETHOD_NEW() : type_(std::make_shared<EWS_STD_COTYPE>(EWS_COTYPE_BASE::VT_HRESULT)) {}

std::string EWS_COMETHOD_NEW::name() const {
    return name_;
}

const Entities& EWS_COMETHOD_NEW::params() const {
    return *params_;
}

TypeRef EWS_COMETHOD_NEW::type() const {
    return type_;
}

void EWS_COMETHOD_NEW::set_name(std::string name) {
    name_ = std::move(name);
}

void EWS_COMETHOD_NEW::set_type(TypeRef type) {
    type_ = std::move(type);
}

void EWS_COMETHOD_NEW::add_param(EntityRef param) {
    params_->push_back(std::move(param));
}

// A position past the end makes at() throw std::out_of_range.
void EWS_COMETHOD_NEW::change_param(EntityRef param, std::size_t position) {
    params_->at(position) = std::move(param);
}

// The position must be below the number of parameters, since erase() does not check it.
void EWS_COMETHOD_NEW::delete_param(std::size_t position) {
    params_->erase(params_->begin() + static_cast<std::ptrdiff_t>(position));
}
