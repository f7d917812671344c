#pragma once

#include <loomrun/widgets/ArrayControl.h>

// A list box of the texts of a host array; "Void" stands for a null item. With
// LBS_MULTIPLESEL or LBS_EXTENDEDSEL the index binding holds an array of selected indices.
class CLOOMRUN_ListboxControl : public CLOOMRUN_ArrayControl {
public:
    explicit CLOOMRUN_ListboxControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    const char16_t* GetTypeName() override;
    void ApplyDynamicStyle(ItemHandle dynamic_item) override;
    void ReadSelectionBinding() override;
    int32_t GetCurSel() override;
    int32_t GetSelItems() override;
    void SetCurSel(int32_t index) override;
    bool IsMultiSelect(DWORD style) override;
    HostValue GetSelectedItem() override;

protected:
    // Reads the host array and adds an item for each of its items; false without an array.
    virtual bool FillFromHost();
    // Selects the host's selected indices, skipping those outside the list.
    void ShowHostSelection();
};

// A list box of the decimal texts of a host array of integers. It keeps one selection whatever
// the style: the form base's multiple-selection bits are dropped.
class CLOOMRUN_ListboxIntControl : public CLOOMRUN_ListboxControl {
public:
    using CLOOMRUN_ListboxControl::CLOOMRUN_ListboxControl;

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    const char16_t* GetTypeName() override;
    void ApplyDynamicStyle(ItemHandle dynamic_item) override;
    HostValue GetSelectedItem() override;

protected:
    bool FillFromHost() override;
};
