#pragma once

#include "model/ews_entity_new.h"

#include <string>

// A parameter of a COM method.
class EWS_COPARAM_NEW : public EWS_ENTITY_NEW {
public:
    using EWS_ENTITY_NEW::EWS_ENTITY_NEW;
    // Of the type HRESULT.
    static EWS_COPARAM_NEW dmake(std::string name);
};
