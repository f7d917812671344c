/*
 * Loads a library by name after the repository has closed what must give way, and lists its
 * classes in descriptor order.
 */
#include "qnapi/qnapi_library.h"

#include "model_lists.h"
#include "qnapi/qnapi_class.h"
#include "qnapi/qnapi_repository.h"

void QNAPI_LIBRARY::load() {
    repository().prepare_to_load_library(*this);
    full_dsc_ = qnapi_load_library(name());
}

ModelList<QNAPI_CLASS> QNAPI_LIBRARY::classes() {
    if (!loaded()) return std::nullopt;
    return qnapi::model_list<QNAPI_CLASS>(full_dsc_->classes, [this](const auto& dsc) { return get_class(dsc); });
}
