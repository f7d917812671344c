#pragma once

#include <string>
#include <string_view>
#include <vector>

// String operations of the argument library. Positions are 1-based; 0 stands for none.
class ADVANCED_STRING {
public:
    // The first position from `start` on holding `c` outside double quotes; every quote from
    // `start` on toggles quoting and is never itself a match.
    static int sign_index(std::string_view s, char c, int start);
    // The first position from `start` on whose character is one of `chars`.
    static int chars_index(std::string_view s, std::string_view chars, int start);
    // The non-empty pieces of `s` between delimiter characters, in order.
    static std::vector<std::string> to_tokens(std::string_view s, std::string_view delimiters);
};
