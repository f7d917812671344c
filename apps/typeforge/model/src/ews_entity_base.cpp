/*
 * Renders a named, typed entity such as a parameter, and passes generation on to its type.
 */
#include "model/ews_entity_base.h"

#include "generator/ews_tmpl_server.h"

std::optional<std::string> EWS_ENTITY_BASE::text(EWS_TMPL_SERVER& tmpl) const {
    const TypeRef t = type();
    // A null type is passed as no value.
    return tmpl.get_line("ftr_par.qnt", {{"NAME", name()}, {"TYPE", t ? std::optional(t->name()) : std::nullopt}});
}

void EWS_ENTITY_BASE::generate() const {
    if (const TypeRef t = type()) t->generate();
}
