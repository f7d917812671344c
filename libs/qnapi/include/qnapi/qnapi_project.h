#pragma once

#include "qnapi/qnapi_universe.h"

#include <memory>

// A project of the repository; its full descriptor names its root class and executable.
class QNAPI_PROJECT final : public QnapiUniverse<QNAPI_PROJECT_DSC> {
public:
    using QnapiUniverse::QnapiUniverse;

    void load() override;
    // Sorted.
    ModelList<QNAPI_CLASS> classes();
    std::shared_ptr<QNAPI_CLASS> root_class();
    std::shared_ptr<QNAPI_FEATURE> creation_procedure();
    Text executable_path();
};
