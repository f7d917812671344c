#pragma once

#include <optional>
#include <string>

namespace win32 {

// The absolute path of the program file a name stands for, or nullopt. A name without '/' is
// looked for in the running program's folder, then in the folders of PATH; a name with '/' is
// taken from the current folder as it stands. In each place a missing "x.exe" is tried as "x",
// since programs here have no extension.
std::optional<std::string> find_program(const std::string& name);

// The same for a name that is never searched for: it is taken from the current folder.
std::optional<std::string> find_program_file(const std::string& name);

}  // namespace win32
