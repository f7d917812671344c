#pragma once

#include <loomrun/widgets/ImageList.h>

#include <jni.h>
#include <windows.h>

#include <cstdint>

class CLOOMRUN_AbstractWidget;

// A point in pixels.
struct MousePoint {
    int32_t x = 0;
    int32_t y = 0;
};

// The one drag of the process. It holds the mouse capture for the source widget and runs a
// loop of its own until the drop: the drag image follows the mouse once it has moved far
// enough, the widget under the mouse is told when the mouse enters, moves over and leaves it,
// and a target that takes the drop runs its drop event. Between drags there is no source; the
// last target stays until the next start.
class CLOOMRUN_DragDropControl {
public:
    CLOOMRUN_DragDropControl();
    CLOOMRUN_DragDropControl(const CLOOMRUN_DragDropControl&) = delete;
    CLOOMRUN_DragDropControl& operator=(const CLOOMRUN_DragDropControl&) = delete;

    void SetHostTable(JNIEnv* host_table) { host_table_ = host_table; }
    // Runs the drag from the source widget, the point in its client coordinates, and returns
    // once it ended. A delayed drag starts when the mouse moved the threshold along one axis.
    void Start(CLOOMRUN_AbstractWidget* source, POINT point, bool at_once, int32_t threshold);
    // A window lost the mouse capture; the drag from it ends as cancelled.
    void CaptureChanged(HWND window);

private:
    // The mouse at a point of the source window's client area.
    void Move(POINT point);
    void ChangeTarget(CLOOMRUN_AbstractWidget* target);
    void End(bool dropped);
    void RunLoop();
    // False when the message ended the drag.
    bool Handle(const MSG& message);
    void ShowImage(POINT screen_point);

    JNIEnv* host_table_ = nullptr;
    CLOOMRUN_AbstractWidget* source_ = nullptr;
    int32_t threshold_ = 5;
    MousePoint start_point_;
    bool dragging_ = false;
    CLOOMRUN_AbstractWidget* target_ = nullptr;
    CLOOMRUN_ImageList image_list_;
    HWND source_window_ = nullptr;
    HCURSOR saved_cursor_ = nullptr;
    bool accepting_ = false;
    HCURSOR no_entry_cursor_;
    HCURSOR arrow_cursor_;
};

// The drag operation of the runtime's state, made at first use.
CLOOMRUN_DragDropControl& loomrun_drag_drop();
