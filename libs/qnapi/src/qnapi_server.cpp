/*
 * Gives model objects access to the repository and turns descriptors into wrappers. Each call
 * makes a new, still unloaded object sharing the descriptor, and a null descriptor gives null.
 */
#include "qnapi/qnapi_server.h"

#include "qnapi/qnapi_class.h"
#include "qnapi/qnapi_feature.h"
#include "qnapi/qnapi_repository.h"

QNAPI_SERVER::QNAPI_SERVER(QnapiContext& context) : QNAPI_COMMANDS(context) {}

QNAPI_REPOSITORY& QNAPI_SERVER::repository() const {
    return context().repository();
}

std::shared_ptr<QNAPI_CLASS> QNAPI_SERVER::get_class(const std::shared_ptr<QNAPI_CLASS_DSC>& dsc) const {
    if (!dsc) return nullptr;
    return std::make_shared<QNAPI_CLASS>(context(), dsc);
}

std::shared_ptr<QNAPI_FEATURE> QNAPI_SERVER::get_feature(const std::shared_ptr<QNAPI_FEATURE_DSC>& dsc) const {
    if (!dsc) return nullptr;
    return std::make_shared<QNAPI_FEATURE>(context(), dsc);
}

std::shared_ptr<QNAPI_TYPE> QNAPI_SERVER::get_type(const std::shared_ptr<QNAPI_TYPE_DSC>& dsc) const {
    // The class test comes first, so that class descriptors become QNAPI_CLASS objects. The cast
    // of a null pointer is null and falls through to the check below.
    if (const auto cls_dsc = std::dynamic_pointer_cast<QNAPI_CLASS_DSC>(dsc)) return get_class(cls_dsc);
    if (!dsc) return nullptr;
    return std::make_shared<QNAPI_TYPE>(context(), dsc);
}
