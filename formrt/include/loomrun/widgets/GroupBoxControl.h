#pragma once

#include <loomrun/widgets/StaticControl.h>

// A frame around other widgets; its look comes from the style the form base stores.
class CLOOMRUN_GroupBoxControl : public CLOOMRUN_StaticControl {
public:
    using CLOOMRUN_StaticControl::CLOOMRUN_StaticControl;

    CLOOMRUN_AbstractWidget* Clone(JNIEnv* host_table) override;
    const char16_t* GetTypeName() override;
};
