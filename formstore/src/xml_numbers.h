#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace loomstore {

// The fewest significant digits (at most 17) that read back as the same double: fixed for
// decimal exponents -1 to 5, else one digit, a point, the rest and a signed exponent of three
// digits. The point stays after a whole number, except one of six digits.
std::string format_xml_double(double value);

// Both skip leading blanks and take a sign; nullopt when no number follows. Reading stops at
// the first character that does not belong to the number.
// An integer out of the 32-bit range becomes the nearest end of that range.
std::optional<int32_t> parse_xml_int(const char* text);
// Reads as strtod does in the C locale, whatever locale the process runs in.
std::optional<double> parse_xml_double(const char* text);

}  // namespace loomstore
