/*
 * Stands in front of the window procedure of a control and offers each message to its widget
 * first. The widget is found from the window; widget_answer then returns either a final result or
 * nothing, and nothing sends the message on to the previous procedure. Focus and key messages pass
 * two guards, one for the form's activity and one for a pending invalid widget, before the widget
 * sees them.
 */
#include "loomrun/forms/Form.h"
#include "loomrun/widgets/CommonControl.h"
#include "loomrun/widgets/DragDropControl.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include <optional>

namespace {

// A frameless form takes input even when it is not the active form.
bool is_active(CLOOMRUN_CommonControl* widget) {
    CLOOMRUN_Form* form = widget->GetForm();
    return (form != nullptr && form->kind() == FormKind::frameless) || widget->IsActive();
}

// While a widget of the container waits for its invalid notice, its siblings ignore focus and keys.
bool is_free(CLOOMRUN_CommonControl* widget) {
    CLOOMRUN_AbstractContainer* container = widget->GetContainer();
    return container == nullptr || container->invalid_widget() == nullptr;
}

// CallWindowProcW is needed because a stored window procedure may be a handle that cannot be
// called directly.
LRESULT pass_on(CLOOMRUN_CommonControl* widget, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return CallWindowProcW(widget->previous_window_procedure(), window, message, wparam, lparam);
}

// The widget's answer to the message; none lets the control's own procedure answer.
std::optional<LRESULT> widget_answer(CLOOMRUN_CommonControl* widget, HWND window, UINT message, WPARAM wparam,
                                     LPARAM lparam) {
    switch (message) {
    case WM_DESTROY:
        // The property goes whatever the widget meets on its way out.
        run_widget_step([&] { widget->OnWindowGone(); });
        RemovePropW(window, widget_property_name);
        return 1;
    case WM_SETFOCUS:
        if (is_active(widget) && is_free(widget)) widget->OnActivate();
        break;
    case WM_KILLFOCUS:
        // OnLoseFocus is asked only after both guards hold, and its refusal suppresses
        // OnDeactivate. The control gets the message in either case. The handle names the window
        // that takes the focus and may be null.
        if (is_active(widget) && is_free(widget) && widget->OnLoseFocus(reinterpret_cast<HWND>(wparam)))
            widget->OnDeactivate();
        break;
    case WM_KEYDOWN:
        if (is_active(widget) && is_free(widget)) widget->OnKeyDown(wparam, lparam);
        break;
    case WM_CHAR:
        // Unlike a key-down, a character the widget receives ends here with the widget's result.
        if (is_active(widget) && is_free(widget)) return widget->OnChar(wparam, lparam);
        break;
    case WM_TIMER:
        widget->OnTimer();
        break;
    case WM_MOUSEMOVE: {
        widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_MOUSE_MOVE);
        // The control handles the move before a drag can start. Once BeginDrag has run, 0 is
        // returned rather than nothing, which would pass the same move on a second time.
        const LRESULT answer = pass_on(widget, window, message, wparam, lparam);
        if (!widget->CanDrag() || (wparam & MK_LBUTTON) == 0) return answer;
        widget->BeginDrag(POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        return 0;
    }
    case WM_CAPTURECHANGED:
        loomrun_drag_drop().CaptureChanged(window);
        break;
    case WM_LBUTTONDOWN:
        widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_BUTTON_DOWN);
        break;
    case WM_LBUTTONUP:
        widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_BUTTON_UP);
        widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);
        break;
    case WM_LBUTTONDBLCLK: {
        widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_DOUBLE_CLICK);
        // The form is updated whether or not the double click was handled, so the result is held
        // until after that.
        const bool handled = widget->OnDoubleClick(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
        if (CLOOMRUN_Form* form = widget->GetForm(); form != nullptr) form->UpdateFromHost(widget);
        if (handled) return 1;
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

}  // namespace

LRESULT CALLBACK control_subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The cast is unchecked: this procedure may only be set on windows whose widget is a
    // CLOOMRUN_CommonControl.
    auto* widget = static_cast<CLOOMRUN_CommonControl*>(widget_of_window(window));
    if (widget == nullptr) return 1;
    std::optional<LRESULT> answer;
    // A failed step answers 0 and the message does not go on to the control.
    if (!run_widget_step([&] { answer = widget_answer(widget, window, message, wparam, lparam); })) return 0;
    return answer ? *answer : pass_on(widget, window, message, wparam, lparam);
}
