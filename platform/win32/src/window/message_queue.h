#pragma once

#include <windows.h>

#include <memory>

namespace win32 {

LRESULT send_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
bool post_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void drop_messages_for(HWND window);

struct PeekFilter {
    HWND window = nullptr;
    UINT first = 0;
    UINT last = 0;
    bool remove = true;
    bool with_quit = true;
};

// The next message by the queue's order, or false when nothing is pending.
bool peek_message(MSG& message, const PeekFilter& filter);
// Like peek_message, but an empty queue lets the scripted user act. False on WM_QUIT, or when
// the script has failed and the failure handler returned.
bool get_message(MSG& message, const PeekFilter& filter);
LRESULT dispatch_message(const MSG& message);

struct RawInput;
class InputSequence;
void queue_input(const RawInput& input);
void queue_input(std::unique_ptr<InputSequence> inputs);
void post_quit(int exit_code);

}  // namespace win32
