#pragma once

#include <loomrun/widgets/StaticControl.h>

// A plain static area, sunken when its binding says so.
class CLOOMRUN_PanelControl : public CLOOMRUN_StaticControl {
public:
    explicit CLOOMRUN_PanelControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    const char16_t* GetTypeName() override;
    void ApplyDynamicStyle(ItemHandle dynamic_item) override;
};
