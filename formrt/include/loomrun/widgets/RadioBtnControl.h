#pragma once

#include <loomrun/widgets/EditableControl.h>

// A radio button: checked while the host value equals its own value, and a click writes its
// own value. Buttons sharing a host value form a group through the form's refresh alone.
class CLOOMRUN_RadioBtnControl : public CLOOMRUN_EditableControl {
public:
    explicit CLOOMRUN_RadioBtnControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    void StoreToHost() override;
    const char16_t* GetTypeName() override;
    jobject GetBoundReference() override;

private:
    ItemHandle own_value_binding_ = nullptr;
    bool first_update_ = true;
    // A literal own value is read once, a bound one at every update.
    bool own_value_is_dynamic_ = false;
    int32_t own_value_ = 0;
};
