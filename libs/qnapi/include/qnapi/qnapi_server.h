#pragma once

#include "qnapi/qnapi_commands.h"
#include "qnapi/qnapi_context.h"

#include <memory>
#include <optional>
#include <vector>

class QNAPI_CLASS;
class QNAPI_FEATURE;
class QNAPI_REPOSITORY;
class QNAPI_TYPE;

// A list of the model: void where the service gave none. Void items of the service's arrays
// describe nothing and are left out.
template <class T>
using ModelList = std::optional<std::vector<std::shared_ptr<T>>>;

// What every class of the model reaches: the commands, the single repository and the
// factories of classes, features and types. Model objects stand on descriptors that are not
// void; the factories give void for void.
class QNAPI_SERVER : public QNAPI_COMMANDS {
public:
    explicit QNAPI_SERVER(QnapiContext& context = QnapiContext::program());

    QNAPI_REPOSITORY& repository() const;
    // Void for void.
    std::shared_ptr<QNAPI_CLASS> get_class(const std::shared_ptr<QNAPI_CLASS_DSC>& dsc) const;
    std::shared_ptr<QNAPI_FEATURE> get_feature(const std::shared_ptr<QNAPI_FEATURE_DSC>& dsc) const;
    // A class for a class descriptor, else a type.
    std::shared_ptr<QNAPI_TYPE> get_type(const std::shared_ptr<QNAPI_TYPE_DSC>& dsc) const;
};
