#pragma once

#include <loomrun/string_conversions.h>
#include <loomrun/widgets/AbstractWidget.h>

#include <memory>
#include <vector>

// Message value of the invalid-widget notice: wParam a copy of the text (or null) that the
// handler frees, lParam the beep flag.
constexpr UINT WM_VL_INVALID_WIDGET = WM_USER + 101;
constexpr UINT WM_VL_FORM_SHOWN = WM_USER + 102;

// The control id of a container's first child; the others follow in list order.
constexpr int first_child_id = 100;

// Owns child widgets, routes its window's messages to them, paints its background, colours
// its controls and shows the notices of its invalid widget. Child i (0-based) has the control
// id 100 + i.
class CLOOMRUN_AbstractContainer : public CLOOMRUN_AbstractWidget {
public:
    explicit CLOOMRUN_AbstractContainer(JNIEnv* host_table);

    virtual void RefreshChildren(CLOOMRUN_AbstractWidget* cause, bool force);
    virtual bool PaintBackground(HDC device_context);

    bool ReadProperties() override;
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
    LRESULT OnNotify(WPARAM control_id, NMHDR* header) override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    LRESULT OnScroll(WPARAM wparam, HWND control) override;
    int IndexOfChild(CLOOMRUN_AbstractWidget* child) override;
    int OnShow() override;
    void OnDrawItem(int control_id, DRAWITEMSTRUCT* data) override;
    LRESULT OnMeasureItem(int control_id, MEASUREITEMSTRUCT* data) override;
    bool OnDoubleClick(int x, int y) override;
    bool CanEnable() override;

    int child_count() const { return static_cast<int>(children_.size()); }
    CLOOMRUN_AbstractWidget* child(int index) const { return children_[static_cast<std::size_t>(index)].get(); }

    // The widget whose invalid notice waits to be handled; at most one.
    CLOOMRUN_AbstractWidget* invalid_widget() const { return invalid_widget_; }
    void set_invalid_widget(CLOOMRUN_AbstractWidget* widget) { invalid_widget_ = widget; }
    // Makes the widget the one whose notice waits and posts the notice to this container's
    // window; the text travels as a copy that the handler frees.
    void PostInvalidNotice(CLOOMRUN_AbstractWidget* widget, const char16_t* text, bool beep);

    // The host class of the objects the container shows; null for a container of no form.
    virtual const char* HostClassName() const;

protected:
    // Refreshes what shows the object: every child when the container itself shows it, else
    // each child bound to it, and whatever each child holds that shows it. True when anything
    // was; a host failure to tell a child's object is reported with the text.
    bool RefreshChildrenForObject(bool shows_object, jobject object, bool force, const char16_t* failure_text);
    // Paints at once what the refresh made invalid.
    void DispatchPaints();
    void set_children(std::vector<std::unique_ptr<CLOOMRUN_AbstractWidget>> children);
    // The child with the control id, or null.
    CLOOMRUN_AbstractWidget* ChildOfId(int control_id) const;
    // The brush for the control, or 0.
    LRESULT ControlColours(HDC device_context, HWND control);
    // The colour its background is painted in: its own, else the button face.
    COLORREF BackgroundColour();
    // Frees the text.
    void HandleInvalidNotice(WideText text, bool beep);

    std::vector<std::unique_ptr<CLOOMRUN_AbstractWidget>> children_;
    CLOOMRUN_AbstractWidget* invalid_widget_ = nullptr;
};

// Shows the invalid-widget notices' boxes only while it is on; validation turns it off for a
// quiet run.
bool loomrun_validation_messages();
void loomrun_set_validation_messages(bool on);
