/*
 * Writes binding chains into form CUSTOMER number 1 of a fresh base: start hangs a link under a
 * slot of the form, next hangs one below a given link, and chain looks a slot up again. Handles
 * obtained before reopen belong to the base it closes, so fetch them anew with chain.
 */
#include "chain_base.h"

#include "loomrun/link_signs.h"

#include <gtest/gtest.h>

ChainBase::ChainBase(const TempFolder& folder)
    : file_(folder.path("chains.vlf")), base_(vlf_new_base("chains", 0)) {
    vlf_add_form(base_, "CUSTOMER", 1, "Main");
}

ChainBase::~ChainBase() { vlf_close_base(base_); }

ItemHandle ChainBase::start(PropertySign slot, char kind, const char* feature,
                            const char* class_name) {
    return BaseWriting::link(vlf_get_form(base_, "CUSTOMER", 1), slot, kind, feature, class_name);
}

ItemHandle ChainBase::next(ItemHandle link, char kind, const char* feature,
                           const char* class_name) {
    return BaseWriting::link(link, VL_NEXT, kind, feature, class_name);
}

ItemHandle ChainBase::parameter(ItemHandle link) {
    return vlf_add_property(link, Ordered, VL_PARAMETER, nullptr);
}

void ChainBase::reopen() {
    // A failed assertion returns from this function only; after a failed save the old base stays
    // open and the calling test goes on.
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
