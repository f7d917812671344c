/*
 * Finds signs and splits text at delimiters. Positions count from 1, so 0 is free to mean not
 * found, and start has to be at least 1.
 */
#include "args/advanced_string.h"

// Only quotes from start onward are counted, so start has to lie outside them.
int ADVANCED_STRING::sign_index(std::string_view s, char c, int start) {
    bool quoted = false;
    for (int p = start; p <= static_cast<int>(s.size()); ++p) {
        const char x = s[p - 1];
        if (x == '"') {
            quoted = !quoted;
        } else if (x == c && !quoted) {
            return p;
        }
    }
    return 0;
}

int ADVANCED_STRING::chars_index(std::string_view s, std::string_view chars, int start) {
    for (int p = start; p <= static_cast<int>(s.size()); ++p) {
        if (chars.find(s[p - 1]) != std::string_view::npos) return p;
    }
    return 0;
}

std::vector<std::string> ADVANCED_STRING::to_tokens(std::string_view s, std::string_view delimiters) {
    std::vector<std::string> tokens;
    std::string_view::size_type begin = 0;
    while (begin <= s.size()) {
        auto end = s.find_first_of(delimiters, begin);
        if (end == std::string_view::npos) end = s.size();
        // Skips empty pieces: a,,b; gives a and b.
        if (end > begin) tokens.emplace_back(s.substr(begin, end - begin));
        begin = end + 1;
    }
    return tokens;
}
