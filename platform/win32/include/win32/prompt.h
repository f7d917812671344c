#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win32/export.h"

namespace win32 {

// Asks the person to pick from a list or type a text, as a modal chooser does: recorded like
// a message box (the choices, one per line, as its text) and answered by the scripted user's
// answer_prompt step, which cancels when it has no argument.
QN_WIN32_API std::optional<std::string> prompt_user(const std::string& caption, const std::vector<std::string>& choices);

}  // namespace win32
