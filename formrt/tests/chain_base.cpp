#include "chain_base.h"

#include "loomrun/link_signs.h"

#include <gtest/gtest.h>

namespace {

ItemHandle add_link(ItemHandle parent, PropertySign sign, char kind, const char* feature,
                    const char* class_name) {
    ItemHandle link = vlf_add_property(parent, Ordered, sign, nullptr);
    const char letter[] = {kind, 0};
    if (kind != 0) vlf_add_property(link, Character, VL_KIND, letter);
    if (feature != nullptr) vlf_add_property(link, String, VL_FEATURE_NAME, feature);
    if (class_name != nullptr) vlf_add_property(link, String, VL_CLASS_NAME, class_name);
    return link;
}

}  // namespace

ChainBase::ChainBase(const TempFolder& folder)
    : file_(folder.path("chains.vlf")), base_(vlf_new_base("chains", 0)) {
    vlf_add_form(base_, "CUSTOMER", 1, "Main");
}

ChainBase::~ChainBase() { vlf_close_base(base_); }

ItemHandle ChainBase::start(PropertySign slot, char kind, const char* feature,
                            const char* class_name) {
    return add_link(vlf_get_form(base_, "CUSTOMER", 1), slot, kind, feature, class_name);
}

ItemHandle ChainBase::next(ItemHandle link, char kind, const char* feature,
                           const char* class_name) {
    return add_link(link, VL_NEXT, kind, feature, class_name);
}

ItemHandle ChainBase::parameter(ItemHandle link) {
    return vlf_add_property(link, Ordered, VL_PARAMETER, nullptr);
}

void ChainBase::literal(ItemHandle link, StoreKind kind, const char* text) {
    ItemHandle item = vlf_add_property(link, kind, VL_LITERAL, kind == Double ? nullptr : text);
    if (kind == Double) vlf_set_prop_double(item, std::stod(text));
}

void ChainBase::reopen() {
    ASSERT_EQ(vlf_saveas_base(base_, file_.c_str()), 1);
    vlf_close_base(base_);
    base_ = vlf_open_base(file_.c_str());
    ASSERT_NE(base_, nullptr);
}

ItemHandle ChainBase::chain(PropertySign slot) const {
    return vlf_get_prop(vlf_get_form(base_, "CUSTOMER", 1), slot);
}

ItemHandle start_without(ChainBase& base, PropertySign slot, char kind, PropertySign missing) {
    return base.start(slot, missing == VL_KIND ? 0 : kind,
                      missing == VL_FEATURE_NAME ? nullptr : "count",
                      missing == VL_CLASS_NAME ? nullptr : "CUSTOMER");
}
