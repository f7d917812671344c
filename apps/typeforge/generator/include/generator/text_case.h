#pragma once

#include <string>
#include <string_view>

// ASCII upper-casing: names of variables, classes and interfaces are compared this way.
std::string upper_ascii(std::string_view text);
