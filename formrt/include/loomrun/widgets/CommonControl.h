#pragma once

#include <loomrun/widgets/AbstractWidget.h>

// A widget with a real control window of its window class: it reads its font, creates the
// control hidden inside its parent and puts control_subclass_proc in front of the control's
// own procedure.
class CLOOMRUN_CommonControl : public CLOOMRUN_AbstractWidget {
public:
    explicit CLOOMRUN_CommonControl(JNIEnv* host_table);

    // Whether the focus may leave the widget for the window that gets it.
    virtual bool OnLoseFocus(HWND focus_window);
    // The control's window is being destroyed. The control's own notices of the items that go
    // with it never come, since control_subclass_proc keeps WM_DESTROY from it: a widget that
    // holds host references for its items releases them here.
    virtual void OnWindowGone();

    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
    LRESULT OnNotify(WPARAM control_id, NMHDR* header) override;
    void ShowValidationError(const char16_t* text) override;
    void MarkInvalid(const char16_t* text, bool beep) override;
    // The font colour.
    COLORREF TextColour() const override;

    void ApplyDynamicFont(ItemHandle dynamic_item);

    const char16_t* font_face() const { return font_face_; }
    int32_t font_size() const { return font_size_; }
    int32_t font_style() const { return font_style_; }

protected:
    const char16_t* font_face_ = nullptr;
    WideText static_face_;
    WideText dynamic_face_;
    int32_t font_style_ = 0;
    int32_t font_size_ = 0;
    COLORREF font_colour_ = 0;
};

// Hands focus changes, keys, timers and mouse actions of a control to its widget before the
// control's own procedure sees them.
LRESULT CALLBACK control_subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
