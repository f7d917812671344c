#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// A variable of the environment, looked up as on the platform: names match without regard to
// ASCII letter case, a name in its exact case wins, and an empty variable counts as absent
// (so a differently cased one with a value is found).
std::optional<std::string> environment_value(std::string_view name);

}  // namespace win32
