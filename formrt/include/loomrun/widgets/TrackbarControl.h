#pragma once

#include <loomrun/widgets/EditableControl.h>
#include <loomrun/widgets/range_bindings.h>

// A trackbar moving a host integer in a range, with an optional selected sub-range. Keys store
// at once; a dragged thumb stores when it is let go.
class CLOOMRUN_TrackbarControl : public CLOOMRUN_EditableControl {
public:
    explicit CLOOMRUN_TrackbarControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    LRESULT OnScroll(WPARAM wparam, HWND control) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    const char16_t* GetTypeName() override;

private:
    RangeBindings range_;
    ItemHandle selection_start_ = nullptr;
    ItemHandle selection_end_ = nullptr;
    bool first_update_ = true;
    bool selection_is_dynamic_ = false;
    int32_t value_ = 0;
};
