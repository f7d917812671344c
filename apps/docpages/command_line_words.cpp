#include "command_line_words.h"

namespace {

bool needs_quotes(const std::string& word) { return word.find_first_of(" \t\"") != std::string::npos; }

}  // namespace

std::optional<std::string> program_word(const std::string& path) {
    if (path.find('"') != std::string::npos) return std::nullopt;
    return needs_quotes(path) ? '"' + path + '"' : path;
}

std::string argument_word(const std::string& argument) {
    if (!needs_quotes(argument)) return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there each one is doubled, and one more
        // makes the quote literal.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // Before the closing quote, too.
    quoted.append(2 * backslashes, '\\');
    return quoted + '"';
}
