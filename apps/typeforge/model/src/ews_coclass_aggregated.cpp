/*
 * Coclass variant that reports itself as aggregated, which makes the inherited base_coclass_name()
 * pick the aggregated base class.
 */
#include "model/ews_coclass_aggregated.h"

#include <memory>

CoclassCategory EWS_COCLASS_AGGREGATED::category() const {
    return CoclassCategory::aggregated;
}

bool EWS_COCLASS_AGGREGATED::is_aggregated() const {
    return true;
}

std::shared_ptr<EWS_COCLASS> EWS_COCLASS_AGGREGATED::shallow_copy() const {
    return std::make_shared<EWS_COCLASS_AGGREGATED>(*this);
}
