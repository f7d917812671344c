#pragma once

#include <loomrun/widgets/IndependentControl.h>

#include <cstdint>
#include <vector>

// A control of rows that the host does not hand over as an array: it tells their count and
// lower bound itself. The host's selection index counts from that lower bound.
class CLOOMRUN_IndependentArrayControl : public CLOOMRUN_IndependentControl {
public:
    CLOOMRUN_IndependentArrayControl(JNIEnv* host_table, int32_t array_group_sign);

    // Writes the current row as the host's index, or, where several rows may be selected, the
    // selected rows into an Eiffel host's array of indices; a change starts a form update.
    virtual bool StoreSelectionToHost();
    // Reads the host's index into the stored index; true when the host has an index.
    virtual bool ReadSelectionFromHost();
    virtual void ReadSelectionBinding();
    virtual int32_t GetCurSel() = 0;
    // Fills the multiple selection with the host indices of the selected rows of a control with
    // several, and answers their number; -1 elsewhere.
    virtual int32_t GetSelItems();
    virtual void SetCurSel(int32_t index) = 0;
    virtual bool IsMultiSelect(DWORD style) = 0;

protected:
    int32_t item_count_ = 0;
    int32_t lower_bound_ = 0;
    int32_t array_group_sign_;
    ItemHandle selection_index_binding_ = nullptr;
    int32_t stored_index_ = -1;
    bool multi_select_ = false;
    // What GetSelItems found, held until StoreSelectionToHost takes it.
    std::vector<int32_t> multi_selection_;
};
