#pragma once

#include <algorithm>
#include <string_view>

namespace win32 {

// Windows compares names of resources and modules without regard to case; here only ASCII
// letters fold, so the result never depends on the locale.
template <typename Char>
constexpr Char ascii_upper(Char c) {
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

template <typename Char>
bool equal_ignoring_ascii_case(std::basic_string_view<Char> left, std::basic_string_view<Char> right) {
    return std::ranges::equal(left, right, {}, ascii_upper<Char>, ascii_upper<Char>);
}

}  // namespace win32
