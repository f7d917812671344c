/*
 * Uppercases the ASCII letters a to z and leaves other bytes alone.
 */
#include "generator/text_case.h"

std::string upper_ascii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}
