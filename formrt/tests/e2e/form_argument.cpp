/*
 * Turns a host program's optional argument into a form number, storing it only once the whole text
 * has parsed as a decimal int.
 */
#include "form_argument.h"

#include <charconv>
#include <cstring>

bool read_form_argument(int argument_count, char** arguments, int& form) {
    if (argument_count == 1) return true;
    if (argument_count != 2) return false;
    const char* text = arguments[1];
    const char* end = text + std::strlen(text);
    int number = 0;
    const auto [stop, error] = std::from_chars(text, end, number);
    // "12x" stops at the x and "99999999999" is out of range for an int, so both are refused, as
    // is an empty text.
    if (error != std::errc() || stop != end) return false;
    form = number;
    return true;
}
