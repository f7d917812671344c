#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace loomstore::text_form {

// A number in the text of a line: its value (nullopt when it needs more than 32 bits) and
// where the text after it starts.
struct NumberField {
    std::optional<int32_t> value;
    std::size_t end;
};

// The decimal digits from the first digit on, negative when a minus sign stands right before
// them; 0 when the text holds no digit.
NumberField read_number(std::string_view text);
// The text from the first to the last double quote, to the end of the text when there is only
// one, cut at a NUL byte; nullopt without a quote.
std::optional<std::string> read_quoted(std::string_view text);
// True when the text from its first letter on starts with "true" in any letter case.
bool read_truth(std::string_view text);
// The byte after the first single quote; 0 without one.
char read_character(std::string_view text);
// The longest decimal number from the first digit on, with a point and a minus sign right
// before it; 0 without digits, nullopt when out of range.
std::optional<double> read_double(std::string_view text);

// Seventeen significant digits, which read back the same double, trailing zeros dropped with
// the point kept: fixed for decimal exponents -1 to 29, else "d.ddde-XXX".
std::string double_text(double value);

}  // namespace loomstore::text_form
