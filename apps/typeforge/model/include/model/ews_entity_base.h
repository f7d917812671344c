#pragma once

#include "model/ews_type_base.h"

#include <corerun/object.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EWS_TMPL_SERVER;

// A named, typed entity: a parameter of a feature.
class EWS_ENTITY_BASE : public corerun::Object {
public:
    virtual ~EWS_ENTITY_BASE() = default;

    virtual std::string name() const = 0;
    // Null for an entity without a type.
    virtual TypeRef type() const = 0;
    virtual bool is_valid() const = 0;

    // The first line of "ftr_par.qnt"; void when the template gives none.
    std::optional<std::string> text(EWS_TMPL_SERVER& tmpl) const;
    // Generates the entity's type, when it has one.
    void generate() const;
};

using EntityRef = std::shared_ptr<EWS_ENTITY_BASE>;
using Entities = std::vector<EntityRef>;
