#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "user_script.h"

namespace win32 {

// Which steps exist and what they take.
bool is_input_step(std::string_view name);
bool is_known_step(std::string_view name);
// The client mouse message of a mouse step's action: down, move, up, rdown, rup.
std::optional<UINT> mouse_action_message(std::string_view action);
// Why the arguments do not fit the step; nothing when they do.
std::optional<std::string> check_step(const Step& step);

// One line of a script: a step name and its arguments, words or "quoted text" (with \" and \\).
// Nothing for blank lines and '#' comments; throws BadStep for a bad line.
std::optional<Step> parse_script_line(std::string_view line, int line_number);
// The step as a script line gives it, quotes and escapes included.
std::string script_line(const Step& step);

}  // namespace win32
