#pragma once

#include <loomrun/widgets/EditableControl.h>

// A check box bound to a host boolean; its third state reaches the host as 2.
class CLOOMRUN_CheckboxControl : public CLOOMRUN_EditableControl {
public:
    explicit CLOOMRUN_CheckboxControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    void StoreToHost() override;
    const char16_t* GetTypeName() override;
    jobject GetBoundReference() override;
};

// A check box bound to a host integer: any value but 0 shows checked, the state is stored.
class CLOOMRUN_IntegerCheckboxControl : public CLOOMRUN_CheckboxControl {
public:
    using CLOOMRUN_CheckboxControl::CLOOMRUN_CheckboxControl;

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    void StoreToHost() override;
    const char16_t* GetTypeName() override;
};
