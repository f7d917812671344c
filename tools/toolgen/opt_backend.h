#pragma once

#include <string>
#include <vector>

// Reads an option description and writes the program's C++ class OPTIONS_SERVER as a header,
// the arguments given after "opt". Errors go to standard error; the result is 0 when the header
// was written, 1 on an error in the description or a failed write, 2 for wrong arguments.
int opt_backend(const std::vector<std::string>& args);

inline constexpr const char* opt_usage = "toolgen opt <description.opt> <options_server.h>";
