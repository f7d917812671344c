#pragma once

#include <string>
#include <vector>

// The interfaces of the COM binding library when no interface list can be read.
const std::vector<std::string>& builtin_interface_names();
