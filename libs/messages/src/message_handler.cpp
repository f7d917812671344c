/*
 * Loads a message file line by line against the code table and expands the stored texts on
 * request. The constructor opens the file and calls load, which leaves one optional text per line
 * in text_; error_code_ keeps the outcome. message_text then picks the text by id and passes it to
 * prepare_message_string, which fills in escapes and parameters. Kinds, names and codes come from
 * the code table, so they work whatever became of the file.
 */
#include "messages/message_handler.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <string_view>
#include <utility>

namespace {

// A line feed at the very end adds no empty line, so the count matches the code table with or
// without it.
std::vector<std::string> read_lines(std::istream& file) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // The file is opened in binary mode, so the CR of a CR LF ending is still in the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// The message text of a line of the form {code}<anything>"text"<anything>. Inside the text only
// %" is taken apart here (a quote that does not end the text); every other percent sign stays
// for expansion, and the character after it is looked at on its own, so %%" keeps one percent
// sign and an escaped quote.
std::optional<std::string> line_text(std::string_view line, std::string_view code) {
    if (line.empty() || line.front() != '{') return std::nullopt;
    auto close = line.find('}', 1);
    // The code must match in full, including case and blanks.
    if (close == std::string_view::npos || line.substr(1, close - 1) != code) return std::nullopt;
    auto open = line.find('"', close + 1);
    if (open == std::string_view::npos) return std::nullopt;
    std::string text;
    for (auto i = open + 1; i < line.size(); ++i) {
        if (line[i] == '"') return text;
        // With code A1, the line {A1}"say %"hi%" %1" gives the text: say "hi" %1. The reference %1
        // is left for prepare_message_string.
        if (line[i] == '%' && i + 1 < line.size() && line[i + 1] == '"') ++i;
        text += line[i];
    }
    // The line ended before a closing quote, so it is not accepted.
    return std::nullopt;
}

// Gives the character that a percent sign and `c` stand for. No value means there is no such
// escape and the caller keeps `c` itself, which is how %% becomes one percent sign; NUL from %U is
// a real result and differs from that.
std::optional<char> escaped(char c) {
    switch (c) {
    case 'A': return '@';
    case 'B': return '\b';
    case 'C': return '^';
    case 'D': return '$';
    case 'F': return '\f';
    case 'H': return '\\';
    case 'L': return '~';
    case 'N': return '\n';
    case 'Q': return '`';
    case 'R': return '\r';
    case 'S': return '#';
    case 'T': return '\t';
    case 'U': return '\0';
    case 'V': return '|';
    case '(': return '[';
    case ')': return ']';
    case '<': return '{';
    case '>': return '}';
    default: return std::nullopt;
    }
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string quoted(const std::string& name) {
    return '"' + name + '"';
}

}  // namespace

MESSAGE_HANDLER::MESSAGE_HANDLER(std::string file_name, const GENERATED_MESSAGE_CODES& codes)
    : file_name_(std::move(file_name)), codes_(codes) {
    std::ifstream file(file_name_, std::ios::binary);
    if (!file.is_open()) {
        error_code_ = file_unreadable;
        return;
    }
    bool accepted = load(file);
    // A failed read (a folder, an I/O error) sets badbit, not just the end of the file.
    if (file.bad()) {
        error_code_ = file_unreadable;
        text_.reset();
    } else if (!accepted && error_code_ == file_accepted) {
        // Reached only when the line count was right but some line was not accepted; a wrong count
        // has already been recorded by load as file_not_actual.
        error_code_ = file_invalid;
    }
}

// Reports a wrong line count through error_code_, but a bad line only through the result, which
// the constructor turns into file_invalid.
bool MESSAGE_HANDLER::load(std::istream& file) {
    const auto& expected = codes_.codes();
    auto lines = read_lines(file);
    bool accepted = lines.size() == expected.size();
    if (!accepted) error_code_ = file_not_actual;
    // Texts are kept as far as both lists go: with 10 codes and 8 lines, ids 1 to 8 can have a
    // text, and ids 9 and 10 show their parameters alone.
    auto n = std::min(lines.size(), expected.size());
    text_.emplace(n);
    for (std::size_t i = 0; i < n; ++i) {
        (*text_)[i] = line_text(lines[i], expected[i]);
        if (!(*text_)[i]) accepted = false;
    }
    return accepted;
}

bool MESSAGE_HANDLER::has_error() const {
    return error_code_ != file_accepted;
}

std::string MESSAGE_HANDLER::error() const {
    switch (error_code_) {
    case file_unreadable: return "Cannot read message file " + quoted(file_name_) + ".";
    case file_not_actual: return "Message file " + quoted(file_name_) + " is not actual.";
    case file_invalid: return "Message file " + quoted(file_name_) + " is in invalid format.";
    default: return {};
    }
}

std::string MESSAGE_HANDLER::message_text(int id, const Parameters& parameters, bool append) const {
    // The range is checked against the loaded lines, not the code table, because the file may be
    // shorter and close drops the texts.
    if (text_ && id >= 1 && static_cast<std::size_t>(id) <= text_->size()) {
        if (const auto& stored = (*text_)[id - 1]) return prepare_message_string(*stored, parameters, append);
    }
    // Without a text the message still shows what it was given.
    return prepare_message_string(empty_string(), parameters, true);
}

// Makes one pass over `stored`; inserted parameter values are not scanned again, so a percent sign
// inside a value is printed as it is.
std::string MESSAGE_HANDLER::prepare_message_string(const std::string& stored, const Parameters& parameters,
                                                    bool append) {
    std::string result;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] != '%') {
            result += stored[i];
            continue;
        }
        // A single percent sign at the end of the text is dropped.
        if (++i == stored.size()) break;
        char c = stored[i];
        if (c >= '1' && c <= '9') {
            // Saturates just past the last parameter, so any longer number refers to nothing.
            std::size_t n = 0;
            // With 3 parameters, %12 goes from 1 to min(12, 4) = 4, which is past the last
            // parameter and inserts nothing. The cap also keeps a long row of digits from
            // overflowing.
            for (; i < stored.size() && is_digit(stored[i]); ++i)
                n = std::min(n * 10 + static_cast<std::size_t>(stored[i] - '0'), parameters.size() + 1);
            // The loop stopped one past the last digit, and the outer loop steps forward again.
            --i;
            if (n <= parameters.size() && !parameters[n - 1].is_void()) result += parameters[n - 1].out();
        } else {
            // %0 also lands here and gives the character 0, since parameters count from 1.
            result += escaped(c).value_or(c);
        }
    }
    // Parameters already inserted by reference are printed again here, with nothing between them.
    if (append) {
        for (const auto& parameter : parameters)
            if (!parameter.is_void()) result += parameter.out();
    }
    return result;
}

bool MESSAGE_HANDLER::is_valid_message_id(int id) const {
    return codes_.is_valid_message_id(id);
}

std::uint8_t MESSAGE_HANDLER::message_type(int id) const {
    return codes_.message_type(id);
}

std::string MESSAGE_HANDLER::message_code(int id) const {
    return codes_.message_code(id);
}

std::string MESSAGE_HANDLER::message_name(int id) const {
    return codes_.message_name(id);
}

// error_code_ is left as it was, so has_error still tells how loading went.
void MESSAGE_HANDLER::close() {
    text_.reset();
}

const std::string& MESSAGE_HANDLER::empty_string() {
    static const std::string empty;
    return empty;
}

const std::string& MESSAGE_HANDLER::file_name() const {
    return file_name_;
}

int MESSAGE_HANDLER::error_code() const {
    return error_code_;
}

const std::optional<MessageTexts>& MESSAGE_HANDLER::text() const {
    return text_;
}

const GENERATED_MESSAGE_CODES& MESSAGE_HANDLER::codes() const {
    return codes_;
}
