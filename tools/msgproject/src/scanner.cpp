/*
 * Walks through lines of text by a line and a position both counted from 1, and hands out trimmed
 * tokens and quoted strings. Looking at the current character moves past blanks and line ends
 * first, so it can change the position. get_token stops on its separator, or moves on when the
 * line ends first, and get_string stops behind the closing quote. Once eof_ is set, there is no
 * current line to ask for.
 */
#include "msgproject/scanner.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// The cast keeps bytes above 127, as in UTF-8 letters, from counting as negative and being
// trimmed.
bool is_trimmed(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string trimmed(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0 && is_trimmed(s[end - 1])) --end;
    std::size_t begin = 0;
    while (begin < end && is_trimmed(s[begin])) ++begin;
    return std::string(s.substr(begin, end - begin));
}

}  // namespace

// This step passes over empty lines at the start, so eof() is right before anything is read.
SCANNER::SCANNER(std::vector<std::string> text) : text_(std::move(text)), eof_(text_.empty()) {
    next_pos();
}

void SCANNER::set_sep(std::string separators) {
    sep_pool_ = std::move(separators);
}

void SCANNER::next_pos() {
    ++pos_;
    if (!eof_ && beyond_line(pos_)) next_line();
}

void SCANNER::next_line() {
    do {
        pos_ = 1;
        ++line_;
        // Tested before current_line is used again, since line_ may now be past the last line.
        eof_ = line_ > static_cast<int>(text_.size());
    } while (!eof_ && current_line().empty());
}

// A position past the end of its line stands for the line end, which is passed over like a blank.
char SCANNER::cur_char() {
    while (!eof_ && (beyond_line(pos_) || is_blank(current_line()[pos_ - 1]))) next_pos();
    return eof_ ? '\0' : current_line()[pos_ - 1];
}

bool SCANNER::is_separator(char c) const {
    return sep_pool_.find(c) != std::string::npos;
}

std::optional<std::string> SCANNER::get_token() {
    cur_char();
    last_token_.reset();
    if (eof_) return last_token_;
    int i = pos_;
    while (!beyond_line(i) && !is_separator(current_line()[i - 1])) ++i;
    // The separator stands right here: there is no token, and the position stays on it.
    if (i == pos_) return last_token_;
    // In "{ MT1 }" the token starts at 3 and the brace stands at 7, so four characters from index
    // 2 are cut out and "MT1 " is trimmed to "MT1".
    last_token_ = trimmed(std::string_view(current_line()).substr(pos_ - 1, i - pos_));
    pos_ = i;
    if (beyond_line(i)) next_pos();
    return last_token_;
}

std::optional<std::string> SCANNER::get_string() {
    if (eof_) return std::nullopt;
    const std::string& s = current_line();
    int i = pos_ + 1;
    bool escaped = false;
    for (; !beyond_line(i); ++i) {
        const char c = s[i - 1];
        // The character after a percent sign is passed over unseen, so an escaped quote does not
        // end the string.
        if (escaped) {
            escaped = false;
        } else if (c == '%') {
            escaped = true;
        } else if (c == '"') {
            break;
        }
    }
    if (beyond_line(i)) {
        pos_ = i;
        return std::nullopt;
    }
    // pos_ counts from 1, so as an index it is the character after the opening quote. With quotes
    // at 1 and 5, three characters are taken.
    std::string result = s.substr(pos_, i - pos_ - 1);
    pos_ = i + 1;
    return result;
}

const std::vector<std::string>& SCANNER::text() const {
    return text_;
}

int SCANNER::line() const {
    return line_;
}

int SCANNER::pos() const {
    return pos_;
}

bool SCANNER::eof() const {
    return eof_;
}

const std::string& SCANNER::sep_pool() const {
    return sep_pool_;
}

const std::optional<std::string>& SCANNER::last_token() const {
    return last_token_;
}

const std::string& SCANNER::current_line() const {
    return text_[line_ - 1];
}

bool SCANNER::beyond_line(int position) const {
    return position > static_cast<int>(current_line().size());
}
