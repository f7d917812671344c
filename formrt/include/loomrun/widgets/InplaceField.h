#pragma once

#include <loomrun/PropertyServer.h>
#include <loomrun/cecil.h>

#include <jni.h>
#include <windows.h>

#include <optional>
#include <string>

class CLOOMRUN_ListViewControl;

// The window property through which an in-place editor's window leads back to its editor.
constexpr const char16_t* inplace_property_name = u"InplaceResp";

// Where a cell editor sits and what it edits: the list view's cell at row and column, the value
// the column's chain yields on the row object.
struct InplaceCell {
    RECT rect;
    CLOOMRUN_ListViewControl* owner;
    ItemHandle column_item;
    jobject row_object;
    int row;
    int column;
};

// A small child window over one cell of a list view, reading the cell's value when it opens and
// writing it back when it closes; leaving the cell always stores. The list view owns it and
// holds at most one. It keeps a lasting reference to its row object until it goes.
class CLOOMRUN_InplaceField : public virtual PropertyServer {
public:
    CLOOMRUN_InplaceField(const CLOOMRUN_InplaceField&) = delete;
    CLOOMRUN_InplaceField& operator=(const CLOOMRUN_InplaceField&) = delete;
    virtual ~CLOOMRUN_InplaceField();

    // Makes the window over the cell, fills it from the host and gives it the focus; false after
    // the assertion box of a window that could not be made.
    bool Open(HFONT font);
    // Stores the value, removes the window and has the list view refresh the row.
    void Finish();
    // Lets the window go without storing: it goes with its parent.
    void Discard();

    int row() const { return cell_.row; }
    int column() const { return cell_.column; }
    HWND window() const { return window_; }

    // The editor's window: its class, styles and height in cell heights.
    struct WindowKind {
        const char16_t* window_class;
        DWORD style;
        DWORD ex_style;
        int height_factor;
    };

protected:
    CLOOMRUN_InplaceField(JNIEnv* host_table, const InplaceCell& cell, WindowKind kind);

    // Fills the window from the host.
    virtual void Init() = 0;
    // Writes the window's value into the host.
    virtual void StoreValue() = 0;
    // Whether a typed character reaches the window.
    virtual bool AcceptChar(char16_t character);
    // After a store that wrote the host: the column's actions after a store.
    void NotifyCellStored();
    std::u16string WindowText() const;
    void SetWindowText(const std::u16string& text) const;
    void AddChoice(const std::u16string& text) const;
    int CurrentChoice() const;

    JNIEnv* host_table_;
    InplaceCell cell_;
    HWND window_ = nullptr;

private:
    friend LRESULT CALLBACK inplace_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    // Takes the property and the window procedure back from the window.
    void Release();

    WindowKind kind_;
    WNDPROC saved_window_proc_ = nullptr;
};

// The edit windows: strings, integers and reals, all of their text selected when they open.
class CLOOMRUN_InplaceEditField : public CLOOMRUN_InplaceField {
protected:
    CLOOMRUN_InplaceEditField(JNIEnv* host_table, const InplaceCell& cell);
    void ShowSelected(const std::u16string& text) const;
};
