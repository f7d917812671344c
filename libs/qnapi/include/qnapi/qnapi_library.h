#pragma once

#include "qnapi/qnapi_universe.h"

// A library of the repository.
class QNAPI_LIBRARY final : public QnapiUniverse<QNAPI_LIBRARY_DSC> {
public:
    using QnapiUniverse::QnapiUniverse;

    void load() override;
    // In the service's order.
    ModelList<QNAPI_CLASS> classes();
};
