#pragma once

#include <optional>
#include <string>
#include <vector>

// Reads tokens and quoted strings from the lines of a text, passing over blanks, TABs, line ends
// and empty lines. Lines and positions are 1-based; at the end of the text the current
// character is NUL.
class SCANNER {
public:
    // Stands on the first character of the first non-empty line.
    explicit SCANNER(std::vector<std::string> text);

    void set_sep(std::string separators);
    // One position on; past the end of the line, to the next non-empty line.
    void next_pos();
    // To the start of the next non-empty line, or to the end of the text.
    void next_line();
    // Passes over blanks and TABs, also across line ends, and gives the character found.
    char cur_char();
    bool is_separator(char c) const;
    // The trimmed characters up to the next separator or the end of the line, the separator not
    // consumed; none when a separator stands at the current position or the text has ended.
    std::optional<std::string> get_token();
    // The escaped characters between the quote at the current position and the next quote of
    // the line that no percent sign escapes; the position ends one past that quote. Without one,
    // none, and the position ends one past the line.
    std::optional<std::string> get_string();

    const std::vector<std::string>& text() const;
    int line() const;
    int pos() const;
    bool eof() const;
    const std::string& sep_pool() const;
    const std::optional<std::string>& last_token() const;

private:
    const std::string& current_line() const;
    bool beyond_line(int position) const;

    std::vector<std::string> text_;
    int line_ = 1;
    int pos_ = 0;
    bool eof_ = false;
    std::string sep_pool_;
    std::optional<std::string> last_token_;
};
