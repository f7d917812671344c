#pragma once

#include <loomrun/widgets/IndependentArrayControl.h>

#include <memory>

class ListViewColumns;

// A report whose rows the host object itself walks as a cursor: before a row's cells are read,
// the row's host index goes into the host's current index, and the column chains are evaluated
// on the host object. Drawn like the list view, without editing. No form makes one; a program
// registers its prototype under a sign of its own.
class CLOOMRUN_IndependentGridView : public CLOOMRUN_IndependentArrayControl {
public:
    explicit CLOOMRUN_IndependentGridView(JNIEnv* host_table);
    ~CLOOMRUN_IndependentGridView() override;

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    LRESULT OnNotify(WPARAM control_id, NMHDR* header) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    const char16_t* GetTypeName() override;
    void OnDrawItem(int control_id, DRAWITEMSTRUCT* data) override;
    LRESULT OnMeasureItem(int control_id, MEASUREITEMSTRUCT* data) override;
    void OnWindowGone() override;
    int32_t GetCurSel() override;
    void SetCurSel(int32_t index) override;
    bool IsMultiSelect(DWORD style) override;

private:
    friend LRESULT CALLBACK grid_view_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    void SetCurrentIndex(int row);
    std::u16string CellText(int row, int column);

    std::unique_ptr<ListViewColumns> columns_;
    ItemHandle lower_binding_ = nullptr;
    ItemHandle count_binding_ = nullptr;
    ItemHandle current_index_binding_ = nullptr;
    WNDPROC saved_window_proc_ = nullptr;
};
