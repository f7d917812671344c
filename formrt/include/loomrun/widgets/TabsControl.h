#pragma once

#include <loomrun/forms/FormsContainerControl.h>

// The pages of a forms container under a row of tabs, one per page with the page's title, on
// the side the option "side" names ("top", "bottom", "left", "right"; exactly so written).
class CLOOMRUN_TabsControl : public CLOOMRUN_FormsContainerControl {
public:
    explicit CLOOMRUN_TabsControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    LRESULT OnNotify(WPARAM control_id, NMHDR* header) override;
    const char16_t* GetTypeName() override;
    void ShowPageSelection(int index) override;
};
