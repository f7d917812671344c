#include "message_stamp.h"

#include "../lasting_state.h"

namespace win32 {
namespace {

struct LastTaken {
    DWORD time = 0;
    POINT point{};
};

LastTaken& last_taken() {
    static LastTaken& taken = lasting_state<LastTaken>();
    return taken;
}

}  // namespace

void stamp_taken_message(MSG& message) {
    GetCursorPos(&message.pt);
    last_taken() = {message.time, message.pt};
}

}  // namespace win32

extern "C" LONG GetMessageTime(void) { return static_cast<LONG>(win32::last_taken().time); }

// The screen coordinates as signed words: x in the low word, y in the high word.
extern "C" DWORD GetMessagePos(void) {
    const POINT point = win32::last_taken().point;
    return static_cast<DWORD>(MAKELONG(point.x, point.y));
}
