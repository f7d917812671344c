#pragma once

#include <string>
#include <vector>

// The running program's command-line arguments, its name first.
std::vector<std::string> program_arguments();
// The running program's path; empty when it cannot be read.
std::string program_path();
