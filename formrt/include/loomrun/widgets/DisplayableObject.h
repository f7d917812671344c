#pragma once

#include <loomrun/widgets/DynamicControl.h>

// A plain window that the host object of the value binding draws itself: the object learns its
// window handle (integer field hWnd, when it has one) and gets every message of the window
// through its routine internal_handle_message (window, message, wparam, lparam): an answer of 0
// means handled. Declined paints show the window text, or "DisplayableObject", and declined
// erases the widget's colour.
class CLOOMRUN_DisplayableObject : public CLOOMRUN_DynamicControl {
public:
    explicit CLOOMRUN_DisplayableObject(JNIEnv* host_table);
    ~CLOOMRUN_DisplayableObject() override;

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    // Repaints at once, so the object draws what it holds now.
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    const char16_t* GetTypeName() override;

    HostObject drawing_object() const { return drawing_object_; }

private:
    static LRESULT CALLBACK host_drawn_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    // The host's answer to the message; a failure the handler raised counts as declined.
    LRESULT AskHost(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void ReleaseDrawingObject();

    HostObject drawing_object_ = nullptr;
    jmethodID handler_ = nullptr;
};
