#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// String helpers of the library; results are new strings unless a helper changes its argument
// in place. A blank is the space character.
class STRING_OPERATIONS {
public:
    static constexpr char quote = '\'';

    // Without leading and trailing blanks.
    static std::string trim(std::string_view s);
    // Without trailing blanks.
    static std::string rtrim(std::string_view s);
    // The text after the first c, then c, then the text before it; s itself when c is absent.
    static std::string rotate(std::string_view s, char c);
    // Characters a to b (from 1); empty when a < 1, b < a or b lies beyond the text.
    static std::string substring(std::string_view s, int a, int b);
    static std::string without_blanks(std::string_view s);
    static std::string without_symbols(std::string_view s, std::string_view symbols);
    // Quotes and what they enclose are dropped. The character after a closing quote is copied
    // unexamined, so a doubled quote inside a literal leaves the rest of that literal in the copy.
    static std::string without_quoted_literals(std::string_view s);

    static void in_quotes(std::string& s) { enfold(std::string_view(&quote, 1), s, std::string_view(&quote, 1)); }
    static void enfold(std::string_view prefix, std::string& s, std::string_view suffix);
    // Leading '0' characters up to the width; a longer text stays as it is.
    static void lpad0(std::string& s, std::size_t width);
    static std::string i2s_lpad0(int i, std::size_t width);

    static int count_digits(std::string_view s);
    static bool has_blanks(std::string_view s) { return s.find(' ') != std::string_view::npos; }
    // Case-sensitive.
    static bool is_one_of(std::string_view s, const std::vector<std::string>& list);
    static bool is_letter(char c);
    static bool is_digit(char c);
    // A letter, a digit or '_'.
    static bool is_alpha(char c) { return is_letter(c) || is_digit(c) || c == '_'; }
    // The characters identifiers may hold besides letters, digits and '_'.
    static bool is_idaux(char c) { return c == '#' || c == '$' || c == '@' || c == '^'; }

    // The characters for a call into ODBC, null for no text. Valid while the text lives.
    static const char* sptr(const std::optional<std::string>& s) { return s ? s->c_str() : nullptr; }
    static int slen(const std::optional<std::string>& s) { return s ? static_cast<int>(s->size()) : 0; }
};
