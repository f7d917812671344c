// Formats come from form bases and hosts: whatever passes the check goes to printf, so the
// check must let nothing through that printf would read past its one value or misread it.

#include "loomrun/number_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (is_double_format(text) || is_format_of(text, FormatArgument::real)) {
        for (double value : {0.0, -1.5, 1e308, -4.9e-324}) format_double(text, value);
    }
    if (is_format_of(text, FormatArgument::integer)) {
        for (const int value : {0, -1, 2147483647, int{'x'}}) format_int(text, value);
    }
    if (is_format_of(text, FormatArgument::text)) format_text(text, "ink");
    parse_double(text);
    for (int base : {2, 8, 10, 16}) parse_integer(text, base);
    return 0;
}
