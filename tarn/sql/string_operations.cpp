/*
 * Stateless text helpers that work byte by byte, with the letter and digit tests left to BASICS.
 * Those taking a view build a new string, while enfold and lpad0 change the one they are given.
 * Several are thin forms of another: without_blanks runs through without_symbols, and i2s_lpad0
 * through lpad0.
 */
#include "sql/string_operations.h"

#include "odbc/basics.h"

#include <algorithm>

std::string STRING_OPERATIONS::trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    // Text of blanks alone, or none at all, ends here; the length below needs a real first
    // position.
    if (first == std::string_view::npos) return {};
    // For "  abc " first is 2 and the last non-blank is at 4, so 4 - 2 + 1 = 3 characters are
    // kept.
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string STRING_OPERATIONS::rotate(std::string_view s, char c) {
    const std::size_t p = s.find(c);
    if (p == std::string_view::npos) return std::string(s);
    // Only the first c counts: "a.b.c" rotated at '.' gives "b.c.a".
    return std::string(s.substr(p + 1)) + c + std::string(s.substr(0, p));
}

std::string STRING_OPERATIONS::rtrim(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

std::string STRING_OPERATIONS::substring(std::string_view s, int a, int b) {
    if (a < 1 || b < a || b > static_cast<int>(s.size())) return {};
    // Both ends are included: a = 2 and b = 4 take 3 characters from offset 1.
    return std::string(s.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1)));
}

std::string STRING_OPERATIONS::without_blanks(std::string_view s) { return without_symbols(s, " "); }

std::string STRING_OPERATIONS::without_symbols(std::string_view s, std::string_view symbols) {
    std::string copy;
    for (const char c : s) {
        if (symbols.find(c) == std::string_view::npos) copy += c;
    }
    return copy;
}

// "x='a', y" gives "x=, y"; a quote that is never closed drops the text from there to the end.
std::string STRING_OPERATIONS::without_quoted_literals(std::string_view s) {
    std::string copy;
    bool in_literal = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != quote) {
            if (!in_literal) copy += s[i];
        } else if (!in_literal) {
            in_literal = true;
        } else {
            in_literal = false;
            if (i + 1 < s.size()) copy += s[++i];
        }
    }
    return copy;
}

void STRING_OPERATIONS::enfold(std::string_view prefix, std::string& s, std::string_view suffix) {
    s.insert(0, prefix);
    s.append(suffix);
}

void STRING_OPERATIONS::lpad0(std::string& s, std::size_t width) {
    // The test also keeps the unsigned difference from wrapping for a longer text; "7" at width 3
    // gains two zeros and becomes "007".
    if (s.size() < width) s.insert(0, width - s.size(), '0');
}

std::string STRING_OPERATIONS::i2s_lpad0(int i, std::size_t width) {
    std::string text = std::to_string(i);
    lpad0(text, width);
    return text;
}

int STRING_OPERATIONS::count_digits(std::string_view s) {
    return static_cast<int>(std::ranges::count_if(s, is_digit));
}

bool STRING_OPERATIONS::is_one_of(std::string_view s, const std::vector<std::string>& list) {
    return std::ranges::find(list, s) != list.end();
}

bool STRING_OPERATIONS::is_letter(char c) { return BASICS::is_letter(c); }

bool STRING_OPERATIONS::is_digit(char c) { return BASICS::is_digit(c); }
