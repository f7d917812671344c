#pragma once

#include <loomrun/widgets/EditableControl.h>
#include <loomrun/widgets/range_bindings.h>

// A progress bar showing a host integer in a range; it never writes.
class CLOOMRUN_ProgressControl : public CLOOMRUN_EditableControl {
public:
    explicit CLOOMRUN_ProgressControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    const char16_t* GetTypeName() override;
    jobject GetBoundReference() override;

private:
    RangeBindings range_;
    bool first_update_ = true;
};
