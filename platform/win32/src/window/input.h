#pragma once

#include <windows.h>

#include <optional>

namespace win32 {

// What a person did, kept raw until a loop takes it: the window that gets it is chosen then,
// from the focus, capture and windows of that moment.
struct RawInput {
    UINT message = 0;  // WM_KEYDOWN or WM_KEYUP; a client mouse message for the mouse
    WPARAM key = 0;    // virtual key; VK_PACKET carries its character in the high word
    POINT point{};     // screen coordinates of mouse input
    bool double_click = false;
};

// What a person does in one go, such as typing a text: its inputs are made one at a time as
// loops take them, so a long text waits in the queue as text, not as key strokes.
class InputSequence {
public:
    virtual ~InputSequence() = default;
    // The input due now; a sequence is never empty.
    virtual RawInput current() const = 0;
    // Moves on to the next input; false when the sequence is done.
    virtual bool advance() = 0;
};

bool is_mouse(const RawInput& input);
// The message the input becomes now; nothing when no window takes it.
std::optional<MSG> resolve_input(const RawInput& input);
// Keys and buttons go up and down whether or not a window takes them.
void track_key_state(const RawInput& input);
// What taking the message does besides: activation by a click, WM_SETCURSOR, key state.
void take_input(const RawInput& input, const MSG& message);

}  // namespace win32
