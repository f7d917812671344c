#pragma once

#include <string>

namespace win32 {

// The running program's full path as the kernel knows it, so neither argv[0] nor the current
// folder matters.
const std::string& program_path();

// The folder of the running program.
std::string program_folder();

}  // namespace win32
