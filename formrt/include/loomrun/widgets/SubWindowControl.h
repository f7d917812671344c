#pragma once

#include <loomrun/forms/FormsContainerControl.h>

// The selected page of a forms container in a plain child area; the first page shows at once.
class CLOOMRUN_SubWindowControl : public CLOOMRUN_FormsContainerControl {
public:
    using CLOOMRUN_FormsContainerControl::CLOOMRUN_FormsContainerControl;

    CLOOMRUN_AbstractWidget* Clone(JNIEnv* host_table) override;
    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    const char16_t* GetTypeName() override;
};
