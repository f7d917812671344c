/*
 * Loads a project by name and exposes its classes, root class, creation procedure and executable
 * path, all fetched on first use.
 */
#include "qnapi/qnapi_project.h"

#include "model_lists.h"
#include "qnapi/qnapi_class.h"
#include "qnapi/qnapi_feature.h"
#include "qnapi/qnapi_repository.h"

void QNAPI_PROJECT::load() {
    // Has to precede the load command, since it may send a close command that would otherwise
    // follow it.
    repository().prepare_to_load_project(*this);
    full_dsc_ = qnapi_load_project(name());
}

ModelList<QNAPI_CLASS> QNAPI_PROJECT::classes() {
    if (!loaded()) return std::nullopt;
    return qnapi::sorted(qnapi::model_list<QNAPI_CLASS>(full_dsc_->classes, [this](const auto& dsc) { return get_class(dsc); }));
}

std::shared_ptr<QNAPI_CLASS> QNAPI_PROJECT::root_class() {
    return loaded() ? get_class(full_dsc_->root_class) : nullptr;
}

std::shared_ptr<QNAPI_FEATURE> QNAPI_PROJECT::creation_procedure() {
    return loaded() ? get_feature(full_dsc_->creation_procedure) : nullptr;
}

Text QNAPI_PROJECT::executable_path() {
    return loaded() ? full_dsc_->executable_path : std::nullopt;
}
