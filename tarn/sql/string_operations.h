#pragma once

#include <string>
#include <string_view>

// String helpers of the library; results are new strings.
class STRING_OPERATIONS {
public:
    // Without leading and trailing blanks.
    static std::string trim(std::string_view s);
    // Without trailing blanks.
    static std::string rtrim(std::string_view s);
    // The text after the first c, then c, then the text before it; s itself when c is absent.
    static std::string rotate(std::string_view s, char c);
};
