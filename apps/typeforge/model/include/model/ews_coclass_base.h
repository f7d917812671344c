#pragma once

#include "model/ews_class_base.h"

#include <windows.h>

#include <string>

// A coclass: registered under a ProgID and a CLSID.
class EWS_COCLASS_BASE : public virtual EWS_CLASS_BASE {
public:
    virtual std::optional<std::string> progid() const = 0;
    virtual std::optional<GUID> clsid() const = 0;
    virtual std::optional<std::string> version() const = 0;
    virtual bool is_aggregated() const = 0;

    // The ProgID with blanks for dots.
    std::string friendly_name() const;
    // The ten registry lines of the coclass, each ended by CR LF.
    std::string reg_text() const;
};
