/*
 * Wraps the small descriptors found inside class and feature descriptors: entities, parents with
 * their inheritance clauses, and formal generics. These arrive complete, so there is no load step
 * and the accessors read the descriptor directly, which therefore must not be null. Wrappers that
 * lead on to a class or type hold the context and build that object on each call; the rename and
 * export clauses hold only names and need no context.
 */
#include "qnapi/qnapi_clauses.h"

#include "model_lists.h"
#include "qnapi/qnapi_class.h"

#include <utility>

QNAPI_ENTITY::QNAPI_ENTITY(QnapiContext& context, std::shared_ptr<QNAPI_ENTITY_DSC> ent_dsc)
    : QNAPI_SERVER(context), ent_dsc_(std::move(ent_dsc)) {}

const std::shared_ptr<QNAPI_ENTITY_DSC>& QNAPI_ENTITY::ent_dsc() const {
    return ent_dsc_;
}

Text QNAPI_ENTITY::name() const {
    return ent_dsc_->name;
}

std::shared_ptr<QNAPI_TYPE> QNAPI_ENTITY::type() const {
    // Null when the entity has no type descriptor. Otherwise each call returns a new wrapper, so
    // keep the result if its loaded state matters.
    return get_type(ent_dsc_->type);
}

QNAPI_RENAME::QNAPI_RENAME(std::shared_ptr<QNAPI_RENAME_DSC> dsc) : dsc_(std::move(dsc)) {}

const std::shared_ptr<QNAPI_RENAME_DSC>& QNAPI_RENAME::dsc() const {
    return dsc_;
}

Text QNAPI_RENAME::old_name() const {
    return dsc_->old_name;
}

Text QNAPI_RENAME::new_name() const {
    return dsc_->new_name;
}

QNAPI_EXPORT::QNAPI_EXPORT(std::shared_ptr<QNAPI_EXPORT_DSC> dsc) : dsc_(std::move(dsc)) {}

const std::shared_ptr<QNAPI_EXPORT_DSC>& QNAPI_EXPORT::dsc() const {
    return dsc_;
}

ArrayRef<Text> QNAPI_EXPORT::clients() const {
    return dsc_->clients;
}

ArrayRef<Text> QNAPI_EXPORT::features() const {
    return dsc_->features;
}

QNAPI_PARENT::QNAPI_PARENT(QnapiContext& context, std::shared_ptr<QNAPI_PARENT_DSC> dsc)
    : QNAPI_SERVER(context), dsc_(std::move(dsc)) {}

const std::shared_ptr<QNAPI_PARENT_DSC>& QNAPI_PARENT::dsc() const {
    return dsc_;
}

std::shared_ptr<QNAPI_CLASS> QNAPI_PARENT::class_type() const {
    // The returned class has not been loaded yet; its first query that needs the full descriptor
    // does that.
    return get_class(dsc_->class_type);
}

ModelList<QNAPI_RENAME> QNAPI_PARENT::rename_clause() const {
    // The lambda captures nothing, because a rename wrapper needs no context.
    return qnapi::model_list<QNAPI_RENAME>(dsc_->rename_clause, [](const auto& dsc) { return std::make_shared<QNAPI_RENAME>(dsc); });
}

ModelList<QNAPI_EXPORT> QNAPI_PARENT::export_clause() const {
    return qnapi::model_list<QNAPI_EXPORT>(dsc_->export_clause, [](const auto& dsc) { return std::make_shared<QNAPI_EXPORT>(dsc); });
}

ArrayRef<Text> QNAPI_PARENT::undefine_clause() const {
    return dsc_->undefine_clause;
}

ArrayRef<Text> QNAPI_PARENT::redefine_clause() const {
    return dsc_->redefine_clause;
}

ArrayRef<Text> QNAPI_PARENT::select_clause() const {
    return dsc_->select_clause;
}

QNAPI_FORMAL_GENERIC::QNAPI_FORMAL_GENERIC(QnapiContext& context, std::shared_ptr<QNAPI_FORMAL_GENERIC_DSC> dsc)
    : QNAPI_SERVER(context), dsc_(std::move(dsc)) {}

const std::shared_ptr<QNAPI_FORMAL_GENERIC_DSC>& QNAPI_FORMAL_GENERIC::dsc() const {
    return dsc_;
}

Text QNAPI_FORMAL_GENERIC::name() const {
    return dsc_->name;
}

std::shared_ptr<QNAPI_CLASS> QNAPI_FORMAL_GENERIC::constraint() const {
    // Null means that the parameter is unconstrained, which `out()` relies on.
    return get_class(dsc_->constraint);
}

// Gives "G->COMPARABLE" for a G bounded by COMPARABLE and plain "G" without a bound. Unset names
// are written as empty text. `QNAPI_CLASS::formal_generic_list()` joins these strings.
std::string QNAPI_FORMAL_GENERIC::out() const {
    const auto bound = constraint();
    if (!bound) return name().value_or("");
    return name().value_or("") + "->" + bound->name().value_or("");
}
