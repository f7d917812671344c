#pragma once

#include <loomrun/widgets/CommonControl.h>

// A control without a host value: nothing to bind, always valid.
class CLOOMRUN_StaticControl : public CLOOMRUN_CommonControl {
public:
    using CLOOMRUN_CommonControl::CLOOMRUN_CommonControl;

    const char16_t* GetTypeName() override;
    HostValue GetBoundValue() override;
    jobject GetBoundReference() override;
    bool Validate() override;
};
