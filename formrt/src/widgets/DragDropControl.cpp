/*
 * Runs a drag from one widget to another in a message loop of its own, with the mouse captured by
 * the source window. Start asks the source for the dragged object and stays in RunLoop until the
 * drag is over. Mouse moves go to Move, which waits for the threshold, shows the image and tells
 * the widgets under the pointer of entering, hovering and leaving. A button release, Escape, a
 * right click or a lost capture leads to End. A null source_ marks that no drag is running, which
 * is what the loop and CaptureChanged test.
 */
#include "loomrun/widgets/DragDropControl.h"

#include "loomrun/dragged_object.h"
#include "loomrun/runtime_state.h"
#include "loomrun/widgets/AbstractWidget.h"
#include "loomrun/widgets/widget_failures.h"

#include "forms/lingering_forms.h"
#include "interface/host_frame.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// The drag image, a resource of the runtime: 24 by 24 pixels, pure green transparent.
constexpr int drag_bitmap_id = 127;
constexpr int drag_image_side = 24;
constexpr COLORREF transparent_green = RGB(0, 255, 0);

// The widget of the window at the point, or of its nearest ancestor that has one.
CLOOMRUN_AbstractWidget* widget_at(POINT screen_point) {
    // The climb stops at a window that is not a child, because GetParent would give the owner of a
    // popup, which is not what lies under the point.
    for (HWND window = WindowFromPoint(screen_point); window != nullptr;
         window = (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0 ? GetParent(window) : nullptr) {
        if (CLOOMRUN_AbstractWidget* widget = widget_of_window(window)) return widget;
    }
    return nullptr;
}

}  // namespace

// Made at the first call and then kept in the runtime state, so callers share one operation and
// must not delete it.
CLOOMRUN_DragDropControl& loomrun_drag_drop() {
    std::unique_ptr<CLOOMRUN_DragDropControl>& operation = loomrun_state().drag_drop;
    if (!operation) operation = std::make_unique<CLOOMRUN_DragDropControl>();
    return *operation;
}

CLOOMRUN_DragDropControl::CLOOMRUN_DragDropControl()
    : no_entry_cursor_(LoadCursorW(nullptr, IDC_NO)), arrow_cursor_(LoadCursorW(nullptr, IDC_ARROW)) {}

void CLOOMRUN_DragDropControl::Start(CLOOMRUN_AbstractWidget* source, POINT point, bool at_once,
                                     int32_t threshold) {
    if (dragging_) End(false);
    JNIEnv* const host_table = host_table_;
    target_ = nullptr;
    source_ = source;
    source_window_ = source->window();
    POINT screen = point;
    ClientToScreen(source_window_, &screen);
    // Kept in screen coordinates, the same ones Move compares with.
    start_point_ = {screen.x, screen.y};
    threshold_ = threshold;
    // The source stores its value first, so the object asked for next reflects the latest input.
    run_widget_step([&] { source->StoreToHost(); });
    HostObject dragged = nullptr;
    run_widget_step([&] {
        const HostFrame frame(host_table);
        // The global reference lets the object outlast the frame. Without an object the drag still
        // runs, with a null one.
        if (const HostObject object = source->GetDragObject()) dragged = host_table->NewGlobalRef(object);
    });
    loomrun_set_dragged_object(dragged);
    run_widget_step([&] {
        source->OnDragStart();
        source->OnDragBegun(dragged);
    });
    accepting_ = false;
    // The capture brings mouse messages to the source even when the pointer is outside it. It must
    // be set before RunLoop, which ends the drag when another window holds it.
    SetCapture(source_window_);
    dragging_ = at_once;
    // With dragging_ already set, Move skips the threshold and shows the image right away.
    if (at_once) Move(point);
    RunLoop();
    // RunLoop has returned, so the drop and end handlers are done with the object.
    if (dragged != nullptr) host_table->DeleteGlobalRef(dragged);
    loomrun_set_dragged_object(nullptr);
}

void CLOOMRUN_DragDropControl::Move(POINT point) {
    POINT screen = point;
    ClientToScreen(source_window_, &screen);
    // The drag begins once either distance reaches the threshold: with 4, a move of 3 and 3 does
    // nothing, while 4 and 0 starts it. Coming back near the start later does not undo it.
    if (!dragging_ && std::abs(screen.x - start_point_.x) < threshold_ &&
        std::abs(screen.y - start_point_.y) < threshold_)
        return;
    // The image comes before the target, since ShowImage saves the cursor that ChangeTarget then
    // replaces.
    if (!image_list_.drag_shown()) ShowImage(screen);
    dragging_ = true;
    ChangeTarget(widget_at(screen));
    image_list_.DragMove(screen.x, screen.y);
}

// The image is a copy: the list goes at once, the image stays until the drag ends.
void CLOOMRUN_DragDropControl::ShowImage(POINT screen_point) {
    saved_cursor_ = SetCursor(no_entry_cursor_);
    if (image_list_.Create(drag_image_side, drag_image_side, ILC_MASK | ILC_COLOR4, 1, 1)) {
        // The list copies the pixels, so the bitmap can go at the end of this block.
        const gdi::OwnedBitmap bitmap(LoadBitmapW(loomrun_module(), MAKEINTRESOURCEW(drag_bitmap_id)));
        if (bitmap != nullptr) image_list_.AddMasked(bitmap.get(), transparent_green);
    }
    image_list_.BeginDrag(0, 0, 0);
    // A null window means the whole screen, hence the screen coordinates here and in DragMove.
    image_list_.DragEnter(nullptr, screen_point.x, screen_point.y);
    image_list_.Destroy();
}

void CLOOMRUN_DragDropControl::ChangeTarget(CLOOMRUN_AbstractWidget* target) {
    if (target == target_) {
        // CanDrop is not asked again while the pointer stays on one widget; the answer from
        // entering it holds.
        if (target != nullptr) run_widget_step([&] { target->OnDragOver(); });
        return;
    }
    // Cleared before the handlers run, so that a target whose entry fails before CanDrop answers
    // gets no drop.
    accepting_ = false;
    if (target_ != nullptr) run_widget_step([&] { target_->OnDragLeave(); });
    if (target != nullptr) {
        run_widget_step([&] {
            target->OnDragEnter();
            accepting_ = target->CanDrop();
        });
    }
    SetCursor(accepting_ ? arrow_cursor_ : no_entry_cursor_);
    target_ = target;
}

// The source is forgotten before the capture goes, so its own release does not end the drag
// a second time.
void CLOOMRUN_DragDropControl::End(bool dropped) {
    // A press and release below the threshold leaves dragging_ false, so a plain click never
    // drops.
    if (dropped && dragging_ && target_ != nullptr && accepting_) run_widget_step([&] { target_->OnDrop(); });
    if (image_list_.drag_shown()) {
        image_list_.DragLeave(nullptr);
        image_list_.EndDrag();
        image_list_.Destroy();
        SetCursor(saved_cursor_);
    }
    if (CLOOMRUN_AbstractWidget* source = std::exchange(source_, nullptr)) {
        run_widget_step([&] { source->OnDragEnd(); });
        // Released only while it is still held by the source, so the capture of another window is
        // left alone.
        if (GetCapture() == source_window_) ReleaseCapture();
    }
    dragging_ = false;
    if (target_ != nullptr && accepting_ && target_->auto_update()) {
        run_widget_step([&] { target_->UpdateFromHost(nullptr); });
    }
}

void CLOOMRUN_DragDropControl::CaptureChanged(HWND window) {
    if (source_ != nullptr && window == source_window_) End(false);
}

// No form is deleted while the drag runs, so neither is a widget it holds. A lost capture or a
// quit request ends the drag as cancelled; the quit goes on to the loops below.
void CLOOMRUN_DragDropControl::RunLoop() {
    const FormMessageScope scope;
    MSG message{};
    while (source_ != nullptr) {
        if (!GetMessageW(&message, nullptr, 0, 0)) {
            if (source_ != nullptr) End(false);
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        // A message handled inside GetMessageW may already have ended the drag through
        // CaptureChanged. The message just fetched is still dispatched, or it would be lost.
        if (source_ == nullptr || GetCapture() != source_window_) {
            if (source_ != nullptr) End(false);
            DispatchMessageW(&message);
            return;
        }
        if (!Handle(message)) return;
    }
}

bool CLOOMRUN_DragDropControl::Handle(const MSG& message) {
    switch (message.message) {
    case WM_KEYDOWN:
        // Other keys are swallowed while the drag runs.
        if (message.wParam != VK_ESCAPE) return true;
        End(false);
        return false;
    case WM_MOUSEMOVE:
        // The coordinates are signed words relative to the source window, so a point to its left
        // is negative: 0xFFF6 reads as -10.
        Move(POINT{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)});
        return true;
    case WM_LBUTTONUP:
        End(true);
        return false;
    case WM_RBUTTONDOWN:
        End(false);
        return false;
    default:
        // Paints, timers and the like go on, so the windows stay alive during the drag.
        DispatchMessageW(&message);
        return true;
    }
}
