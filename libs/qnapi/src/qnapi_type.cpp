/*
 * Wraps a type descriptor and answers questions about it by command, without a load step.
 */
#include "qnapi/qnapi_type.h"

#include "qnapi/qnapi_class.h"
#include "qnapi/qnapi_feature.h"

#include <utility>

QNAPI_TYPE::QNAPI_TYPE(QnapiContext& context, std::shared_ptr<QNAPI_TYPE_DSC> dsc)
    : QNAPI_SERVER(context), dsc_(std::move(dsc)) {}

const std::shared_ptr<QNAPI_TYPE_DSC>& QNAPI_TYPE::dsc() const {
    return dsc_;
}

Text QNAPI_TYPE::name() const {
    return dsc_->name;
}

bool QNAPI_TYPE::is_conforms_to(const QNAPI_TYPE& other) const {
    return qnapi_is_conforms(other.dsc_, dsc_);
}

std::shared_ptr<QNAPI_CLASS> QNAPI_TYPE::to_class_type(const QNAPI_CLASS* cls, const QNAPI_FEATURE* ftr) const {
    // The class and feature are optional context and go out as null descriptors when absent. The
    // result is null if the command fails or finds no class.
    return get_class(qnapi_to_class_type(dsc_, cls ? cls->cls_dsc() : nullptr, ftr ? ftr->ftr_dsc() : nullptr));
}

bool QNAPI_TYPE::is_class() const {
    return false;
}
