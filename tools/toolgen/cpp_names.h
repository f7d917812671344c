#pragma once

#include <string>
#include <string_view>

// A name that can stand as an identifier in C++ source: no keyword, no leading digit, and no
// double underscore, which is reserved.
bool is_cpp_identifier(std::string_view name);

// `text` as a C++ string literal, quotes included.
std::string cpp_string_literal(std::string_view text);
