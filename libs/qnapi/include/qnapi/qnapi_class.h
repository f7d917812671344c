#pragma once

#include "qnapi/qnapi_type.h"

#include <cstdint>
#include <memory>
#include <string>

class QNAPI_CLUSTER;
class QNAPI_FORMAL_GENERIC;
class QNAPI_PARENT;

// A class of the repository. Its details load on first use; while they cannot be loaded every
// list query answers void and every flag false. Order and equality go by the type name as it
// is, a void name first.
class QNAPI_CLASS : public QNAPI_TYPE {
public:
    QNAPI_CLASS(QnapiContext& context, std::shared_ptr<QNAPI_CLASS_DSC> cls_dsc);
    // A key for sorted searches: that name, no cluster, index -1.
    static std::shared_ptr<QNAPI_CLASS> make_for_seek(QnapiContext& context, const Text& name);

    const std::shared_ptr<QNAPI_CLASS_DSC>& cls_dsc() const;
    // Void until loaded.
    const std::shared_ptr<QNAPI_FULL_CLASS_DSC>& full_dsc() const;

    std::string class_name() const;
    std::shared_ptr<QNAPI_CLUSTER> cluster() const;
    Text path();

    bool loaded();
    void load();
    void reset();

    bool is_deferred();
    bool is_expanded();
    bool is_separate();
    bool is_template();
    bool is_bit() const;
    // The number of "BIT n"; 0 for "BIT", for names shorter than three characters and for longer
    // names that do not begin with "BIT "; -1 for other three-character names and when the
    // number cannot be read.
    std::int32_t bit_n_bits() const;
    // "deferred ", "expanded ", "separate " for each that holds, in that order.
    std::string name_prefix();

    ModelList<QNAPI_FEATURE> features();
    ModelList<QNAPI_FEATURE> own_features();
    ModelList<QNAPI_FEATURE> inherited_features();
    ModelList<QNAPI_FEATURE> all_features();
    // Void when no feature qualifies.
    ModelList<QNAPI_FEATURE> own_constants();
    ModelList<QNAPI_FEATURE> own_attributes();
    ModelList<QNAPI_FEATURE> inherited_constants();
    ModelList<QNAPI_FEATURE> inherited_attributes();
    ModelList<QNAPI_FEATURE> constants();
    ModelList<QNAPI_FEATURE> attributes();
    ModelList<QNAPI_FEATURE> creation_procedures();
    ModelList<QNAPI_PARENT> parents();
    ModelList<QNAPI_CLASS> ancestors();
    ModelList<QNAPI_CLASS> descendants();
    ModelList<QNAPI_FORMAL_GENERIC> parameters();
    ModelList<QNAPI_TYPE> factual_generics();
    // "[G->ANY, H->COMPARABLE]"; void without formal generics.
    Text formal_generic_list();

    ArrayRef<Text> short_form() const;
    std::shared_ptr<XLNK_GUID> get_clsid() const;
    std::shared_ptr<XLNK_GUID> get_iid() const;
    Text get_progid() const;
    // The feature of that final name when the service knows it.
    std::shared_ptr<QNAPI_FEATURE> get_feature_by_name(const Text& name) const;

    bool is_class() const override;
    // The service does not tell suppliers and clients: always void.
    ModelList<QNAPI_CLASS> suppliers() const;
    ModelList<QNAPI_CLASS> clients() const;

    friend bool operator<(const QNAPI_CLASS& a, const QNAPI_CLASS& b);
    friend bool operator==(const QNAPI_CLASS& a, const QNAPI_CLASS& b);

private:
    // Sorted features over one of the full descriptor's lists.
    ModelList<QNAPI_FEATURE> feature_list(ArrayRef<std::shared_ptr<QNAPI_FEATURE_DSC>> QNAPI_FULL_CLASS_DSC::*list);

    std::shared_ptr<QNAPI_CLASS_DSC> cls_dsc_;
    std::shared_ptr<QNAPI_FULL_CLASS_DSC> full_dsc_;
};
