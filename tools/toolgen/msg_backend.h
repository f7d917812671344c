#pragma once

#include <string>
#include <vector>

// Reads a message project and writes the program's C++ code table MESSAGE_CODE and its message
// file, the arguments given after "msg". Errors go to standard error; the result is 0 when both
// files were written, 1 on an error in the project or a failed write, 2 for wrong arguments.
int msg_backend(const std::vector<std::string>& args);

inline constexpr const char* msg_usage = "toolgen msg <project.mtf> <message_code.h> <messages.qnm>";
