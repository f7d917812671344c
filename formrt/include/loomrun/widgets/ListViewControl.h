#pragma once

#include <loomrun/widgets/ArrayControl.h>
#include <loomrun/widgets/InplaceField.h>

#include <memory>

class ListViewColumns;

// A report of a host array of row objects, one column per column item of the form base: each
// column item heads a chain evaluated on the row object, read and shown by the column's type
// letter. The runtime draws every row itself, and edits cells in place on a double-click, or
// on Tab from one editable cell to the next. Each row holds a lasting reference to its object
// until the control deletes the row or the window goes.
class CLOOMRUN_ListViewControl : public CLOOMRUN_ArrayControl {
public:
    explicit CLOOMRUN_ListViewControl(JNIEnv* host_table);
    ~CLOOMRUN_ListViewControl() override;

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    LRESULT OnNotify(WPARAM control_id, NMHDR* header) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    const char16_t* GetTypeName() override;
    void OnDrawItem(int control_id, DRAWITEMSTRUCT* data) override;
    LRESULT OnMeasureItem(int control_id, MEASUREITEMSTRUCT* data) override;
    // Opens the editor of the cell under the point; the double-click is always taken.
    bool OnDoubleClick(int x, int y) override;
    void OnWindowGone() override;
    void ReadSelectionBinding() override;
    int32_t GetCurSel() override;
    void SetCurSel(int32_t index) override;
    bool IsMultiSelect(DWORD style) override;
    HostValue GetSelectedItem() override;

    // What the cell editors ask of their list view.
    // Closes the open editor, which stores its value, and reports what the store left pending.
    void CloseEditor();
    // Closes the open editor and opens one on the next cell that is editable and writable.
    void MoveToNextCell(int row, int column);
    // The column's actions after a store: its event, then its validity; true when valid.
    bool AfterCellEdit(int row, int column, ItemHandle column_properties);
    // Brings the list up to date after an editor closed, as the refresh mode says.
    void RefreshRow(int row, int column);

    const CLOOMRUN_InplaceField* editor() const { return editor_.get(); }

private:
    friend LRESULT CALLBACK list_view_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    // The object the host array holds at the row now.
    jobject ArrayRow(int row);
    // The rectangle a cell editor covers; false when the control gives none.
    bool CellRect(int row, int column, RECT& rect);
    bool IsColumnEditable(int column);
    bool IsColumnWritable(int column);
    void CreateCellEditor(const RECT& rect, int column, jobject row_object, int row);
    std::unique_ptr<CLOOMRUN_InplaceField> MakeCellEditor(const InplaceCell& cell, int column, jobject choices);

    std::unique_ptr<ListViewColumns> columns_;
    std::unique_ptr<CLOOMRUN_InplaceField> editor_;
    WNDPROC saved_window_proc_ = nullptr;
    int item_height_ = 0;
};
