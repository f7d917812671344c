#pragma once

#include "qnapi/block_fields.h"
#include "qnapi/descriptors.h"
#include "qnapi/xlnk_guid.h"

#include <memory>
#include <string_view>

class QnapiContext;
class QNAPI_ERROR_SERVER;
class STANDARD_DISPATCHER;

// One routine per command of the service. Each sends its command and gives the answer when the
// status succeeded; otherwise void, or false. err_srv tells afterwards whether it failed.
class QNAPI_COMMANDS {
public:
    explicit QNAPI_COMMANDS(QnapiContext& context);

    STANDARD_DISPATCHER& disp() const;
    QNAPI_ERROR_SERVER& err_srv() const;

    ArrayRef<std::shared_ptr<QNAPI_CLUSTER_DSC>> qnapi_repository_clusters() const;
    std::shared_ptr<QNAPI_PROJECT_DSC> qnapi_load_project(const Text& cluster) const;
    std::shared_ptr<QNAPI_LIBRARY_DSC> qnapi_load_library(const Text& cluster) const;
    std::shared_ptr<QNAPI_FULL_CLUSTER_DSC> qnapi_load_cluster(const Text& cluster) const;
    std::shared_ptr<QNAPI_FULL_CLASS_DSC> qnapi_load_class(const std::shared_ptr<QNAPI_CLASS_DSC>& cls) const;
    std::shared_ptr<QNAPI_FULL_FEATURE_DSC> qnapi_load_feature(const std::shared_ptr<QNAPI_FEATURE_DSC>& ftr) const;
    bool qnapi_close_project() const;
    bool qnapi_close_cluster(const Text& cluster) const;
    std::shared_ptr<XLNK_GUID> qnapi_get_class_clsid(const std::shared_ptr<QNAPI_CLASS_DSC>& cls) const;
    std::shared_ptr<XLNK_GUID> qnapi_get_class_iid(const std::shared_ptr<QNAPI_CLASS_DSC>& cls) const;
    Text qnapi_get_class_progid(const std::shared_ptr<QNAPI_CLASS_DSC>& cls) const;
    ArrayRef<Text> qnapi_get_class_flat_form(const std::shared_ptr<QNAPI_CLASS_DSC>& cls, bool short_form) const;
    ArrayRef<Text> qnapi_get_feature_short(const std::shared_ptr<QNAPI_FEATURE_DSC>& ftr) const;
    // Whether `other_type` conforms to `type`.
    bool qnapi_is_conforms(const std::shared_ptr<QNAPI_TYPE_DSC>& type,
                           const std::shared_ptr<QNAPI_TYPE_DSC>& other_type) const;
    std::shared_ptr<QNAPI_CLASS_DSC> qnapi_to_class_type(const std::shared_ptr<QNAPI_TYPE_DSC>& type,
                                                         const std::shared_ptr<QNAPI_CLASS_DSC>& cls,
                                                         const std::shared_ptr<QNAPI_FEATURE_DSC>& ftr) const;

    // The text cut at every comma, untrimmed, from index 1: "a," gives "a" and "", "" gives "".
    static ArrayRef<Text> to_ftr_names(std::string_view text);

protected:
    QnapiContext& context() const;

private:
    template <class Command>
    auto answer(Command& command) const -> decltype(command.ret);

    QnapiContext* context_;
};
