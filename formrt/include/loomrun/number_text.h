#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts as edits show them and read them back. The decimal separator is LC_NUMERIC's,
// for showing and reading alike; the runtime sets no locale itself, a host may.

// What a double edit shows without a format of its own, or when its format is refused.
constexpr const char* default_double_format = "%.3f";

// What the one conversion of a format takes: an int (a character too), a double or a text.
enum class FormatArgument { integer, real, text };

// Whether the format, from a form base or a host, holds exactly one conversion of a double:
// flags, a width and a precision below 100 each, an optional 'l', one of "aAeEfFgG". "%%" is
// text; '*', 'n' and every other conversion refuse it. Only such a format reaches printf.
bool is_double_format(std::string_view format);
// Whether the format holds at most one conversion, and that one of the argument: for a double
// as is_double_format has it; for an int one of "diouxX" or 'c', for a text 's', each with the
// flags and precision the C library defines for it, and no length. A format without conversion
// shows its text whatever the value.
bool is_format_of(std::string_view format, FormatArgument argument);
// The value through a format that passes the check for its argument, whole however long.
std::string format_double(const std::string& format, double value);
std::string format_int(const std::string& format, int value);
std::string format_text(const std::string& format, const std::string& value);
// The first number in decimal notation: characters before the first digit, sign or decimal
// separator are passed over, an optional sign, digits with an optional fraction, an optional
// exponent. Null when no digit follows or the value overflows; "inf", "nan" and hexadecimal
// forms are no decimal notation ("0x1p3" reads 0).
std::optional<double> parse_double(std::string_view text);

// The number base an edit uses for the stored one: 2 to 16 as they are, anything else 10.
int effective_base(int32_t stored_base);
// Base 10 signed; other bases the value taken as unsigned 32-bit, upper-case digits, no sign.
std::string format_integer(int32_t value, int base);
// A signed 32-bit integer in the base: leading white space, an optional sign, in base 16 an
// optional "0x"; reading stops at the first character that is no digit of the base, and a text
// without digits is 0. Null when the value leaves the signed 32-bit range.
std::optional<int32_t> parse_integer(std::string_view text, int base);
