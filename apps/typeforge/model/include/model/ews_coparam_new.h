#pragma once

#include "model/ews_entity_new.h"

#include <string>

// A parameter of a COM method: its type is a COM type.
class EWS_COPARAM_BASE : public virtual EWS_ENTITY_BASE {};

// A parameter of a COM method the wizard writes.
class EWS_COPARAM_NEW : public EWS_COPARAM_BASE, public EWS_ENTITY_NEW {
public:
    using EWS_ENTITY_NEW::EWS_ENTITY_NEW;
    // Of the type HRESULT.
    static EWS_COPARAM_NEW dmake(std::string name);
};
