#pragma once

#include <loomrun/widgets/EditControl.h>

// An edit of a host integer in a number base, with an optional range. Typed characters that
// are no digits of the base are refused with a beep; pasted text is not filtered.
class CLOOMRUN_EditIntControl : public CLOOMRUN_EditControl {
public:
    explicit CLOOMRUN_EditIntControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    void StoreToHost() override;
    const char16_t* GetTypeName() override;
    HostValue GetBoundValue() override;
    jobject GetBoundReference() override;
    bool Validate() override;

private:
    static LRESULT CALLBACK filter_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    bool Accepts(char16_t character);

    int32_t value_ = 0;
    int base_ = 10;
    WNDPROC filtered_procedure_ = nullptr;
};
