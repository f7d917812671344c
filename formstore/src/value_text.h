#pragma once

#include <cstdint>
#include <optional>

namespace loomstore {

// How value items read numbers from text. Both stop at the first character that does not
// belong to the number; a text without a number gives 0. nullopt means out of range.
std::optional<int32_t> parse_integer_text(const char* text);
std::optional<double> parse_double_text(const char* text);

// "%.7f" of the value, in the C locale, or "%.7e" when the fixed form does not fit the buffer.
void format_double_text(double value, char* buffer, std::size_t size);

}  // namespace loomstore
