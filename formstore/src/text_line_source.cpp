/*
 * Reads a file line by line, dropping blank lines and holding one line ahead. Peek is the only
 * place that reads from the file; Take, Search and TakeIf all go through it and share its one
 * buffered line.
 */
#include "text_line_source.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "failures.h"
#include "files/text_lines.h"
#include "text_syntax.h"

namespace loomstore::text_form {

TextLineSource::TextLineSource(const char* file_name) : in(file_name, std::ios::binary) {
    if (!in)
        throw mexception(mexception::ReadFailure, errno,
                         std::string("the file cannot be opened: ") + std::strerror(errno));
}

const TextLine* TextLineSource::Peek() {
    while (!has_current) {
        if (!files::read_line(in, raw)) {
            // A folder, or a disk that fails, is not the end of a file.
            if (in.bad())
                throw mexception(mexception::ReadFailure, errno,
                                 std::string("the file cannot be read: ") + std::strerror(errno));
            return nullptr;
        }
        // Blank lines count too, so that a failure gives the line's place in the file. The number
        // also moves when a line is only peeked at.
        ++line_number;
        const std::string_view text = skip_blanks(raw);
        if (text.empty()) continue;
        // Four blanks before five characters make 9 - 5 = 4; a tab counts as one.
        current.indent = raw.size() - text.size();
        current.text.assign(text);
        has_current = true;
    }
    return &current;
}

const TextLine* TextLineSource::Take() {
    const TextLine* line = Peek();
    // Only the flag is cleared; the text stays in the buffer until another line is read over it.
    has_current = false;
    return line;
}

SearchResult TextLineSource::Search(std::string_view keyword) {
    // Lines that match neither test are dropped for good.
    while (const TextLine* line = Take()) {
        if (line->text.starts_with(keyword)) return {SearchEnd::Found, line->text.substr(keyword.size())};
        if (is_end_line(line->text)) return {SearchEnd::EndLine, {}};
    }
    return {SearchEnd::EndOfFile, {}};
}

std::optional<std::string> TextLineSource::TakeIf(std::string_view keyword) {
    const TextLine* line = Peek();
    if (!line || !line->text.starts_with(keyword)) return std::nullopt;
    Take();
    // Still readable after Take, which leaves the buffered line in place.
    return line->text.substr(keyword.size());
}

void TextLineSource::FailAt(int32_t line, const std::string& reason) {
    throw mexception(mexception::ReadFailure, line, "line " + std::to_string(line) + ": " + reason);
}

}  // namespace loomstore::text_form
