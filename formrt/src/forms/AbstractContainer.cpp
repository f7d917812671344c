/*
 * Serves as the parent window of a set of widgets: it owns them, passes the messages Windows sends
 * to a parent on to the child concerned, and paints the background. Notices, commands and scrolls
 * find their widget by window handle, owner drawing finds it by control id. Refreshing walks the
 * children in order. Invalid input is handled in two stages that share invalid_widget_:
 * PostInvalidNotice records the widget and posts a message, and HandleInvalidNotice later shows
 * the error and moves the focus.
 */
#include "loomrun/forms/AbstractContainer.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/runtime_state.h"
#include "loomrun/widgets/colours.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"

#include "loomrun/string_conversions.h"


bool loomrun_validation_messages() { return loomrun_state().validation_messages; }

void loomrun_set_validation_messages(bool on) { loomrun_state().validation_messages = on; }

CLOOMRUN_AbstractContainer::CLOOMRUN_AbstractContainer(JNIEnv* host_table) : CLOOMRUN_AbstractWidget(host_table) {}

// Takes ownership of the new widgets; those held before are destroyed here, so no plain pointer to
// them may be used afterwards.
void CLOOMRUN_AbstractContainer::set_children(std::vector<std::unique_ptr<CLOOMRUN_AbstractWidget>> children) {
    children_ = std::move(children);
}

bool CLOOMRUN_AbstractContainer::ReadProperties() {
    if (!CLOOMRUN_AbstractWidget::ReadProperties()) return false;
    // With this style, dialog navigation such as the Tab key goes into the container's children
    // instead of treating it as one control.
    ChangeExStyle(0, WS_EX_CONTROLPARENT);
    return true;
}

LRESULT CLOOMRUN_AbstractContainer::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    // A result of 1 tells Windows that the background is erased and need not be erased again.
    case WM_ERASEBKGND: return PaintBackground(reinterpret_cast<HDC>(wparam)) ? 1 : 0;
    case WM_DRAWITEM: OnDrawItem(static_cast<int>(wparam), reinterpret_cast<DRAWITEMSTRUCT*>(lparam)); return 0;
    case WM_MEASUREITEM: return OnMeasureItem(static_cast<int>(wparam), reinterpret_cast<MEASUREITEMSTRUCT*>(lparam));
    case WM_NOTIFY: return OnNotify(wparam, reinterpret_cast<NMHDR*>(lparam));
    case WM_COMMAND: return OnCommand(wparam, reinterpret_cast<HWND>(lparam));
    case WM_HSCROLL:
    case WM_VSCROLL: return OnScroll(wparam, reinterpret_cast<HWND>(lparam));
    case WM_MOUSEMOVE: RunEvent(VL_MOUSE_EVENTS, VL_ON_MOUSE_MOVE); return 0;
    case WM_LBUTTONDOWN: RunEvent(VL_MOUSE_EVENTS, VL_ON_BUTTON_DOWN); return 0;
    case WM_LBUTTONUP:
        RunEvent(VL_MOUSE_EVENTS, VL_ON_BUTTON_UP);
        RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);
        return 0;
    case WM_LBUTTONDBLCLK: RunEvent(VL_MOUSE_EVENTS, VL_ON_DOUBLE_CLICK); return 0;
    // The WideText built here takes over the posted copy of the text, so it is freed even when no
    // widget is pending.
    case WM_VL_INVALID_WIDGET: HandleInvalidNotice(WideText(reinterpret_cast<char16_t*>(wparam)), lparam != 0); return 0;
    default:
        // The control colour messages have consecutive numbers from the message box to the static
        // control, so one range test covers them. The result is the brush Windows paints the
        // control's background with.
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            return ControlColours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
        }
        return 0;
    }
}

LRESULT CLOOMRUN_AbstractContainer::OnNotify(WPARAM control_id, NMHDR* header) {
    if (header == nullptr) return 0;
    CLOOMRUN_AbstractWidget* widget = widget_of_window(header->hwndFrom);
    return widget == nullptr ? 0 : widget->OnNotify(control_id, header);
}

LRESULT CLOOMRUN_AbstractContainer::OnCommand(WPARAM wparam, HWND control) {
    CLOOMRUN_AbstractWidget* widget = widget_of_window(control);
    if (widget == nullptr) return 0;
    const HWND focus = GetFocus();
    // A high word of 0 is the code of a button click. A cancel button is exempt, so that the user
    // can leave with an invalid value still in the focused field.
    if (HIWORD(wparam) == 0 && focus != control && !widget->IsCancelButton()) {
        // The value being edited reaches the host, and must be valid, before a command uses it.
        CLOOMRUN_AbstractWidget* focused = widget_of_window(focus);
        // The focus may be on a window that has no widget, or on the container itself; neither has
        // an edited value to store here.
        if (focused != nullptr && focused != this) {
            focused->StoreToHost();
            // The command is dropped when validation fails, so its action does not run on a
            // rejected value.
            if (!focused->Validate()) return 0;
        }
    }
    return widget->OnCommand(wparam, control);
}

LRESULT CLOOMRUN_AbstractContainer::OnScroll(WPARAM wparam, HWND control) {
    CLOOMRUN_AbstractWidget* widget = widget_of_window(control);
    return widget == nullptr ? 0 : widget->OnScroll(wparam, control);
}

// Answers a position counted from 1, because 0 is kept for a widget that is not a child: the first
// child gives 1.
int CLOOMRUN_AbstractContainer::IndexOfChild(CLOOMRUN_AbstractWidget* child) {
    for (int index = 0; index < child_count(); ++index) {
        if (this->child(index) == child) return index + 1;
    }
    return 0;
}

// The container's own event runs before those of its children, and its result alone is returned.
int CLOOMRUN_AbstractContainer::OnShow() {
    const int result = RunEvent(VL_LIFE_EVENTS, VL_ON_SHOW);
    for (const auto& each : children_) each->OnShow();
    return result;
}

// Control ids follow the order of the children, starting at first_child_id: that id plus 2 gives
// the third child. An id outside the range gives null, which the callers take as nothing to do.
CLOOMRUN_AbstractWidget* CLOOMRUN_AbstractContainer::ChildOfId(int control_id) const {
    const int index = control_id - first_child_id;
    return index >= 0 && index < child_count() ? child(index) : nullptr;
}

void CLOOMRUN_AbstractContainer::OnDrawItem(int control_id, DRAWITEMSTRUCT* data) {
    if (CLOOMRUN_AbstractWidget* child = ChildOfId(control_id)) child->OnDrawItem(control_id, data);
}

LRESULT CLOOMRUN_AbstractContainer::OnMeasureItem(int control_id, MEASUREITEMSTRUCT* data) {
    CLOOMRUN_AbstractWidget* child = ChildOfId(control_id);
    return child == nullptr ? 0 : child->OnMeasureItem(control_id, data);
}

bool CLOOMRUN_AbstractContainer::OnDoubleClick(int, int) { return false; }

bool CLOOMRUN_AbstractContainer::CanEnable() { return true; }

void CLOOMRUN_AbstractContainer::RefreshChildren(CLOOMRUN_AbstractWidget* cause, bool force) {
    // Without a window there is nothing to show, and without a host object there is nothing to
    // read.
    if (window() == nullptr || host_object() == nullptr) return;
    for (const auto& each : children_) {
        // Without force, children that do not ask for automatic updates keep what they show.
        if (force || each->auto_update()) run_widget_step([&] { each->Refresh(cause); });
    }
}

LRESULT CLOOMRUN_AbstractContainer::ControlColours(HDC device_context, HWND control) {
    CLOOMRUN_AbstractWidget* widget = widget_of_window(control);
    if (widget == nullptr) return 0;
    // The text colour is left as Windows set it when the widget has none of its own, while the
    // background colour and brush come from the widget in either case.
    if (const std::optional<COLORREF> text = own_colour(widget->TextColour())) SetTextColor(device_context, *text);
    SetBkColor(device_context, widget->colour());
    return reinterpret_cast<LRESULT>(widget->brush());
}

COLORREF CLOOMRUN_AbstractContainer::BackgroundColour() {
    const COLORREF setting = ColourSetting();
    if (const std::optional<COLORREF> own = own_colour(setting)) return *own;
    // A system colour counts even with the mark of no colour.
    return (setting & system_colour) != 0 ? resolved_colour(setting) : GetSysColor(COLOR_BTNFACE);
}

// Fills a bitmap in memory and copies it to the window in one step, which avoids flicker. True is
// returned even when the bitmap can't be made, so the caller reports the background as erased and
// it stays unpainted.
bool CLOOMRUN_AbstractContainer::PaintBackground(HDC device_context) {
    RECT client{};
    GetClientRect(window(), &client);
    const gdi::OwnedBitmap bitmap(CreateCompatibleBitmap(device_context, client.right, client.bottom));
    if (bitmap == nullptr) return true;
    const gdi::MemoryDc memory(device_context, bitmap.get());
    const COLORREF colour = BackgroundColour();
    const gdi::OwnedBrush brush(CreateSolidBrush(colour));
    // Declared last, so it is destroyed before the brush and the memory context it refers to.
    const gdi::Selected selected(memory.get(), brush.get());
    PatBlt(memory.get(), 0, 0, client.right, client.bottom, PATCOPY);
    BitBlt(device_context, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
    // Records the colour actually painted, which may come from a system colour and not from the
    // setting.
    set_colour(colour);
    return true;
}

const char* CLOOMRUN_AbstractContainer::HostClassName() const { return nullptr; }

// Posting lets the message being handled finish before an error box opens or the focus moves. If
// the post fails, the pending widget is cleared again and the copy is freed on return.
void CLOOMRUN_AbstractContainer::PostInvalidNotice(CLOOMRUN_AbstractWidget* widget, const char16_t* text, bool beep) {
    invalid_widget_ = widget;
    // The notice owns the copy from a successful post until HandleInvalidNotice takes it back.
    WideText copy(dup_wide_string(text));
    if (PostMessageW(window(), WM_VL_INVALID_WIDGET, reinterpret_cast<WPARAM>(copy.get()), beep ? 1 : 0))
        copy.release();
    else
        invalid_widget_ = nullptr;
}

void CLOOMRUN_AbstractContainer::HandleInvalidNotice(WideText text, bool beep) {
    CLOOMRUN_AbstractWidget* widget = invalid_widget_;
    if (widget == nullptr) {
        form_assertion(host_table(), "Invalid widget lost");
    } else {
        if (beep) MessageBeep(MB_OK);
        if (loomrun_validation_messages()) widget->ShowValidationError(text.get());
        SetFocus(widget->window());
        // Cleared last, so the widget still counts as pending while the error is shown and the
        // focus moves.
        invalid_widget_ = nullptr;
    }
}

bool CLOOMRUN_AbstractContainer::RefreshChildrenForObject(bool shows_object, jobject object, bool force,
                                                          const char16_t* failure_text) {
    if (shows_object) {
        // When the container itself shows the object, all its children depend on it, so the
        // ordinary refresh is used and the answer is true whether or not a child changed.
        RefreshChildren(nullptr, force);
        return true;
    }
    bool refreshed = false;
    for (const auto& owned : children_) {
        CLOOMRUN_AbstractWidget* child = owned.get();
        run_widget_step([&] {
            const jobject reference = child->GetBoundReference();
            check_widget_exception(child, child->window_class(), failure_text);
            // The identity test goes through JNI because two different references can stand for
            // the same object.
            if (reference != nullptr && host_table()->IsSameObject(reference, object)) {
                child->Refresh(nullptr);
                refreshed = true;
            }
            // The call stands to the left of the or, so it runs even when an earlier child has
            // already set the result.
            refreshed = child->UpdateForObject(object, force) || refreshed;
        });
    }
    return refreshed;
}

void CLOOMRUN_AbstractContainer::DispatchPaints() {
    MSG message;
    // The window is tested again in each round because a paint handler may destroy it. Windows
    // goes on reporting WM_PAINT while an update region remains, so the loop ends once painting
    // has validated it.
    while (window() != nullptr && PeekMessageW(&message, window(), WM_PAINT, WM_PAINT, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
}
