#pragma once

#include <loomrun/widgets/DynamicControl.h>

#include <vector>

// A host integer shown as one of a fixed list of choices, each with a text binding and a value
// binding. The texts are read once, when the list is made; a host value that matches no choice
// shows no selection, and a choice without a value stores -1.
class CLOOMRUN_EnumComboboxControl : public CLOOMRUN_DynamicControl {
public:
    explicit CLOOMRUN_EnumComboboxControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    void StoreToHost() override;
    const char16_t* GetTypeName() override;
    HostValue GetBoundValue() override;
    jobject GetBoundReference() override;

private:
    // The choices in form-base order; a list position is a position here.
    std::vector<ItemHandle> entries_;
};
