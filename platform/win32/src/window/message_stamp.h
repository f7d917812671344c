#pragma once

#include <windows.h>

namespace win32 {

// Gives a message a loop takes the cursor's place at that moment, and keeps its time and place
// for GetMessageTime and GetMessagePos.
void stamp_taken_message(MSG& message);

}  // namespace win32
