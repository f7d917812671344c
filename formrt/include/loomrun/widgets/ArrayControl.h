#pragma once

#include <loomrun/widgets/EditableControl.h>

#include <cstdint>
#include <vector>

// A control showing the items of a host array, the value of its binding, and keeping the host's
// idea of the selection in step: a selection index counted from the array's lower bound, a
// selected item, or, in a list box of several selected items, an array of selected indices.
// Control index p shows array position p, so host index = control index + lower bound as long
// as the control does not sort.
class CLOOMRUN_ArrayControl : public CLOOMRUN_EditableControl {
public:
    CLOOMRUN_ArrayControl(JNIEnv* host_table, int32_t array_group_sign);

    bool ReadProperties() override;

    // Writes the control's selection into the host; true when it wrote something. A change starts
    // a form update unless the change counter is raised.
    virtual bool StoreSelectionToHost();
    // Reads the host's selection into the stored index: -1 for a host index outside the array.
    // True when the host has a selection source.
    virtual bool ReadSelectionFromHost();
    // Applies the dynamic overrides of the two selection bindings.
    virtual void ReadSelectionBinding();
    // The current control index, -1 for none.
    virtual int32_t GetCurSel() = 0;
    // Fills the multiple selection with the host indices of the selected items of a control with
    // several, and answers their number; -1 elsewhere.
    virtual int32_t GetSelItems();
    // Selects the item at the control index; -1 leaves nothing selected.
    virtual void SetCurSel(int32_t index) = 0;
    virtual bool IsMultiSelect(DWORD style) = 0;
    // The selected item as a host value (an integer variant's integer in the low 32 bits); 0 when
    // nothing is selected. A current index also becomes the stored index.
    virtual HostValue GetSelectedItem() = 0;

protected:
    // The dynamic entries that, carrying the marker, replace the selection bindings.
    void ApplySelectionOverrides(PropertySign index_sign, PropertySign item_sign);
    // The host array of the value binding; the failure is reported under the context.
    jobject ReadArray(const char16_t* context);
    // Takes the count and lower bound of the array as the control shows it.
    void TakeArrayShape(jobject array);
    // Fills the control through its add message from the host array read under the context:
    // each item's text, the null text for a null item; or each integer's decimal text. False
    // without an array.
    bool AddTexts(const char16_t* context, UINT add_message, const char16_t* null_text);
    bool AddIntegers(const char16_t* context, UINT add_message);
    // The host array's item at the current index, which becomes the stored index: an object, or
    // an integer in the low 32 bits; 0 without a current index. A null array is an error of the
    // form: the assertion box of the unit shows and the reading ends.
    HostValue CurrentItem(const char16_t* context, const char* unit, int line, bool integer);
    bool HasIndexSource();
    // The host's array of selected indices read through the index binding.
    void StoreMultipleSelection(std::vector<int32_t> selected, bool& changed);
    void StartFormUpdate();

    int32_t item_count_ = 0;
    int32_t lower_bound_ = 0;
    int32_t array_group_sign_;
    ItemHandle selection_index_binding_ = nullptr;
    ItemHandle selected_item_binding_ = nullptr;
    int32_t stored_index_ = -1;
    bool multi_select_ = false;
    // What GetSelItems found, held until StoreSelectionToHost takes it.
    std::vector<int32_t> multi_selection_;
};
