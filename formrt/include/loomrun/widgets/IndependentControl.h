#pragma once

#include <loomrun/widgets/CommonControl.h>

// A control without a value binding of its own that still validates when the focus leaves it.
class CLOOMRUN_IndependentControl : public CLOOMRUN_CommonControl {
public:
    using CLOOMRUN_CommonControl::CLOOMRUN_CommonControl;

    HostValue GetBoundValue() override;
    jobject GetBoundReference() override;
    bool OnLoseFocus(HWND focus_window) override;
};
