#pragma once

#include <loomrun/widgets/EditableControl.h>
#include <loomrun/widgets/range_bindings.h>

// An up-down moving a host integer; aligned to a side it takes the window made before it, as a
// rule its edit, as its buddy. Its range holds 16 bits: bounds are cut to -32767..32767 and to
// a span of at most 32767.
class CLOOMRUN_UpDownControl : public CLOOMRUN_EditableControl {
public:
    explicit CLOOMRUN_UpDownControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    LRESULT OnScroll(WPARAM wparam, HWND control) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    const char16_t* GetTypeName() override;

private:
    int32_t value_ = 0;
    RangeBindings range_;
    bool first_update_ = true;
};
