#pragma once

#include <loomrun/widgets/StaticControl.h>

// A frame around other widgets; its look comes from the style the form base stores.
class CLOOMRUN_GroupBoxControl : public CLOOMRUN_StaticControl {
public:
    explicit CLOOMRUN_GroupBoxControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    const char16_t* GetTypeName() override;
};
