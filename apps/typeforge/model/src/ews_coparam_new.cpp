/*
 * Creates a COM parameter from a name, with HRESULT as its initial type.
 */
#include "model/ews_coparam_new.h"

#include "model/ews_std_cotype.h"

#include <memory>
#include <utility>

EWS_COPARAM_NEW EWS_COPARAM_NEW::dmake(std::string name) {
    return EWS_COPARAM_NEW(std::move(name), std::make_shared<EWS_STD_COTYPE>(EWS_COTYPE_BASE::VT_HRESULT));
}
