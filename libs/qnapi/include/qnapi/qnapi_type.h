#pragma once

#include "qnapi/qnapi_server.h"

#include <memory>

// A type as written.
class QNAPI_TYPE : public QNAPI_SERVER {
public:
    QNAPI_TYPE(QnapiContext& context, std::shared_ptr<QNAPI_TYPE_DSC> dsc);
    virtual ~QNAPI_TYPE() = default;

    const std::shared_ptr<QNAPI_TYPE_DSC>& dsc() const;
    Text name() const;
    // Whether this type conforms to the other.
    bool is_conforms_to(const QNAPI_TYPE& other) const;
    // The class of this type in the context of a class and one of its features (either void).
    std::shared_ptr<QNAPI_CLASS> to_class_type(const QNAPI_CLASS* cls, const QNAPI_FEATURE* ftr) const;
    virtual bool is_class() const;

private:
    std::shared_ptr<QNAPI_TYPE_DSC> dsc_;
};
