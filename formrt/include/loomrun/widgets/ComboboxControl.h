#pragma once

#include <loomrun/widgets/ArrayControl.h>

// A combo box of the texts of a host array; an empty line stands for a null item. Its update
// writes the selected item into the host but never stores the selection index.
class CLOOMRUN_ComboboxControl : public CLOOMRUN_ArrayControl {
public:
    explicit CLOOMRUN_ComboboxControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    void StoreToHost() override;
    const char16_t* GetTypeName() override;
    int32_t GetCurSel() override;
    void SetCurSel(int32_t index) override;
    bool IsMultiSelect(DWORD style) override;
    HostValue GetSelectedItem() override;

protected:
    // Reads the host array and adds an item for each of its items; false without an array.
    virtual bool FillFromHost();
    // Writes the selected item after an update.
    virtual void StoreSelectedItem();
};

// A combo box of the decimal texts of a host array of integers.
class CLOOMRUN_ComboboxIntControl : public CLOOMRUN_ComboboxControl {
public:
    using CLOOMRUN_ComboboxControl::CLOOMRUN_ComboboxControl;

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    const char16_t* GetTypeName() override;
    HostValue GetSelectedItem() override;

protected:
    bool FillFromHost() override;
    void StoreSelectedItem() override;
};
