#pragma once

#include <loomrun/widgets/DynamicControl.h>

// A control that also edits its value: it validates when the focus leaves it.
class CLOOMRUN_EditableControl : public CLOOMRUN_DynamicControl {
public:
    using CLOOMRUN_DynamicControl::CLOOMRUN_DynamicControl;

    bool OnLoseFocus(HWND focus_window) override;
};
