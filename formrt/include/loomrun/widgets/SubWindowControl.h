#pragma once

#include <loomrun/forms/FormsContainerControl.h>

// The selected page of a forms container in a plain child area; the first page shows at once.
class CLOOMRUN_SubWindowControl : public CLOOMRUN_FormsContainerControl {
public:
    explicit CLOOMRUN_SubWindowControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    const char16_t* GetTypeName() override;
};
