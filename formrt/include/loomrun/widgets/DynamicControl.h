#pragma once

#include <loomrun/widgets/CommonControl.h>

// A control that shows the value of its binding.
class CLOOMRUN_DynamicControl : public CLOOMRUN_CommonControl {
public:
    using CLOOMRUN_CommonControl::CLOOMRUN_CommonControl;

    bool ReadProperties() override;
    HostValue GetBoundValue() override;
    jobject GetBoundReference() override;

    ItemHandle value_binding() const { return value_binding_; }

protected:
    ItemHandle value_binding_ = nullptr;
};
