#pragma once

#include "model/ews_cotype_base.h"

#include <memory>
#include <string>

// A pointer to a COM type.
class EWS_PTR_COTYPE : public EWS_COTYPE_BASE {
public:
    // A null type points to HRESULT.
    explicit EWS_PTR_COTYPE(std::shared_ptr<EWS_COTYPE_BASE> ref_type);
    static EWS_PTR_COTYPE make_hresult();

    int vt() const override;
    std::string name() const override;
    const std::shared_ptr<EWS_COTYPE_BASE>& ref_type() const;

private:
    std::shared_ptr<EWS_COTYPE_BASE> ref_type_;
};
