#pragma once

#include "qnapi/qnapi_server.h"

#include <cstdint>
#include <memory>

class QNAPI_ENTITY;

// A feature of a class. Its details load on first use; queries that need them answer void, 0
// or false while they cannot be loaded. Order and equality go by the final name as it is.
class QNAPI_FEATURE : public QNAPI_SERVER {
public:
    QNAPI_FEATURE(QnapiContext& context, std::shared_ptr<QNAPI_FEATURE_DSC> ftr_dsc);

    const std::shared_ptr<QNAPI_FEATURE_DSC>& ftr_dsc() const;
    // Void until loaded.
    const std::shared_ptr<QNAPI_FULL_FEATURE_DSC>& full_dsc() const;

    bool loaded();
    void load();
    void reset();

    Text final_name() const;
    // The final name, an operator's as `infix "<"` or `prefix "not"`.
    Text name() const;
    Text source_name();
    std::shared_ptr<QNAPI_CLASS> origin_class() const;
    std::shared_ptr<QNAPI_TYPE> type();
    std::int32_t offset();
    Text documentation();
    Text constant_value();
    ModelList<QNAPI_ENTITY> arguments();
    ModelList<QNAPI_CLASS> exports();

    bool is_attribute();
    bool is_constant();
    bool is_once();
    bool is_frozen();
    bool is_deferred();
    bool is_external();
    bool is_routine();
    bool is_function();
    bool is_procedure();

    ArrayRef<Text> get_short_form() const;

    friend bool operator<(const QNAPI_FEATURE& a, const QNAPI_FEATURE& b);
    friend bool operator==(const QNAPI_FEATURE& a, const QNAPI_FEATURE& b);

private:
    // Whether the loaded descriptor's query holds; false when it cannot be loaded.
    bool full_query(bool (QNAPI_FULL_FEATURE_DSC::*query)() const);

    std::shared_ptr<QNAPI_FEATURE_DSC> ftr_dsc_;
    std::shared_ptr<QNAPI_FULL_FEATURE_DSC> full_dsc_;
};
