#pragma once

#include "model/ews_coclass.h"

// A simple coclass that can be aggregated.
class EWS_COCLASS_AGGREGATED : public EWS_COCLASS {
public:
    using EWS_COCLASS::EWS_COCLASS;

    std::shared_ptr<EWS_COCLASS> shallow_copy() const override;
    CoclassCategory category() const override;
    bool is_aggregated() const override;
};
