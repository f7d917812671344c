/*
 * Editable entity that stores a name and a type; the type may be replaced at any time and is not
 * checked.
 */
#include "model/ews_entity_new.h"

#include <utility>

EWS_ENTITY_NEW::EWS_ENTITY_NEW(std::string name, TypeRef type) : name_(std::move(name)), type_(std::move(type)) {}

std::string EWS_ENTITY_NEW::name() const {
    return name_;
}

TypeRef EWS_ENTITY_NEW::type() const {
    return type_;
}

bool EWS_ENTITY_NEW::is_valid() const {
    return true;
}

void EWS_ENTITY_NEW::set_name(std::string name) {
    name_ = std::move(name);
}

void EWS_ENTITY_NEW::set_type(TypeRef type) {
    type_ = std::move(type);
}
