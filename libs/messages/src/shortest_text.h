#pragma once

#include <charconv>
#include <concepts>
#include <string>

// The shortest decimal form that reads back as the same value.
template <std::floating_point Real>
std::string shortest_text(Real value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
