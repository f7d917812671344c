/*
 * Makes EWS_COCLASS_AGGREGATED answer true to is_aggregated(), whatever the object's state.
 */
#include "model/ews_coclass_aggregated.h"

bool EWS_COCLASS_AGGREGATED::is_aggregated() const {
    return true;
}
