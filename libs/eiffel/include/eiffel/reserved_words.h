#pragma once

#include <span>
#include <string_view>

namespace eiffel {

// The reserved words of Eiffel, in lower case, those of its older editions among them.
std::span<const std::string_view> reserved_words();

// True for a reserved word in any letter case, as Eiffel reads names without regard to case.
bool is_reserved_word(std::string_view name);

}  // namespace eiffel
