#pragma once

#include <string>

namespace win32 {

// The text on the clipboard, which edits paste; the scripted user's paste step puts it there.
const std::u16string& clipboard_text();
void set_clipboard_text(std::u16string text);

}  // namespace win32
