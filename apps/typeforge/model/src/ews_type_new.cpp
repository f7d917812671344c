/*
 * Holds a type known just by its name; it generates nothing and counts as valid whatever the name.
 */
#include "model/ews_type_new.h"

#include <utility>

EWS_TYPE_NEW::EWS_TYPE_NEW(std::string name) : name_(std::move(name)) {}

std::string EWS_TYPE_NEW::name() const {
    return name_;
}

void EWS_TYPE_NEW::generate() {}

bool EWS_TYPE_NEW::is_valid() const {
    return true;
}

void EWS_TYPE_NEW::set_name(std::string name) {
    name_ = std::move(name);
}
