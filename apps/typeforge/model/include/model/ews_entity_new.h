#pragma once

#include "model/ews_entity_base.h"

#include <string>

class EWS_ENTITY_NEW : public virtual EWS_ENTITY_BASE {
public:
    EWS_ENTITY_NEW(std::string name, TypeRef type);

    std::string name() const override;
    TypeRef type() const override;
    bool is_valid() const override;
    void set_name(std::string name);
    void set_type(TypeRef type);

private:
    std::string name_;
    TypeRef type_;
};
