/*
 * Describes a COM pointer type that builds its name from the type it points to.
 */
#include "model/ews_ptr_cotype.h"

#include "model/ews_std_cotype.h"

#include <utility>

// A null argument becomes VT_HRESULT, so name() can rely on ref_type_ being set.
EWS_PTR_COTYPE::EWS_PTR_COTYPE(std::shared_ptr<EWS_COTYPE_BASE> ref_type)
    : ref_type_(ref_type ? std::move(ref_type) : std::make_shared<EWS_STD_COTYPE>(VT_HRESULT)) {}

EWS_PTR_COTYPE EWS_PTR_COTYPE::make_hresult() {
    return EWS_PTR_COTYPE(nullptr);
}

int EWS_PTR_COTYPE::vt() const {
    return VT_PTR;
}

std::string EWS_PTR_COTYPE::name() const {
    return "expanded XLNK_PTR [" + ref_type_->name() + "]";
}

const std::shared_ptr<EWS_COTYPE_BASE>& EWS_PTR_COTYPE::ref_type() const {
    return ref_type_;
}
