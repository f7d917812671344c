/*
 * Describes a user-defined COM type by a settable name; its code stays VT_USERDEFINED, even with
 * an empty name.
 */
#include "model/ews_udt_cotype.h"

#include <utility>

EWS_UDT_COTYPE::EWS_UDT_COTYPE(std::string name) : name_(std::move(name)) {}

EWS_UDT_COTYPE EWS_UDT_COTYPE::make_empty() {
    return EWS_UDT_COTYPE("");
}

int EWS_UDT_COTYPE::vt() const {
    return VT_USERDEFINED;
}

std::string EWS_UDT_COTYPE::name() const {
    return name_;
}

void EWS_UDT_COTYPE::set_name(std::string name) {
    name_ = std::move(name);
}
