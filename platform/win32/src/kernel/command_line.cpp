#include "command_line.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "win32/program_start.h"

#include "../exported_call.h"

namespace win32 {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

class CommandLineSplitter {
public:
    explicit CommandLineSplitter(std::string_view line) : line_(line) {}

    std::vector<std::string> words() {
        std::vector<std::string> words;
        skip_blanks();
        if (at_end()) return words;
        words.push_back(program_name());
        for (skip_blanks(); !at_end(); skip_blanks()) words.push_back(argument());
        return words;
    }

private:
    bool at_end() const { return position_ == line_.size(); }

    void skip_blanks() {
        while (!at_end() && is_blank(line_[position_])) ++position_;
    }

    // A program name is a path, so a backslash in it is never an escape.
    std::string program_name() {
        std::string name;
        bool quoted = false;
        for (; !at_end(); ++position_) {
            const char c = line_[position_];
            if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && is_blank(c)) {
                break;
            } else {
                name += c;
            }
        }
        return name;
    }

    std::string argument() {
        std::string word;
        bool quoted = false;
        while (!at_end()) {
            const char c = line_[position_];
            if (c == '\\') {
                read_backslashes(word);
            } else if (c == '"') {
                if (quoted && position_ + 1 < line_.size() && line_[position_ + 1] == '"') {
                    word += '"';
                    position_ += 2;
                } else {
                    quoted = !quoted;
                    ++position_;
                }
            } else if (!quoted && is_blank(c)) {
                break;
            } else {
                word += c;
                ++position_;
            }
        }
        return word;
    }

    // Leaves a quote that the backslashes do not escape for the caller to read.
    void read_backslashes(std::string& word) {
        const std::size_t first = position_;
        while (!at_end() && line_[position_] == '\\') ++position_;
        const std::size_t count = position_ - first;
        if (at_end() || line_[position_] != '"') {
            word.append(count, '\\');
            return;
        }
        word.append(count / 2, '\\');
        if (count % 2 == 1) {
            word += '"';
            ++position_;
        }
    }

    std::string_view line_;
    std::size_t position_ = 0;
};

// The splitter's inverse: quotes where the splitter would cut a word or drop it, and escapes only
// what it would take for an escape.
bool needs_quotes(const std::string& word) { return word.empty() || word.find_first_of(" \t\"") != std::string::npos; }

std::optional<std::string> program_word(const std::string& name) {
    if (name.find('"') != std::string::npos) return std::nullopt;
    return needs_quotes(name) ? '"' + name + '"' : name;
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
        // Backslashes count only before a quote: there each one is doubled, and one more makes
        // the quote literal.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // The closing quote follows them, too.
    quoted.append(2 * backslashes, '\\');
    return quoted + '"';
}

// The argument vector the kernel keeps for this process, the program name without the quotes
// that no command line can spell in it.
std::vector<std::string> process_arguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> words;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find('\0', start), all.size());
        words.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    if (!words.empty()) std::erase(words.front(), '"');
    return words;
}

}  // namespace

std::vector<std::string> split_command_line(std::string_view line) { return CommandLineSplitter(line).words(); }

std::optional<std::string> command_line_of(const std::vector<std::string>& words) {
    if (words.empty()) return std::string();
    auto line = program_word(words.front());
    if (!line) return std::nullopt;
    for (auto word = words.begin() + 1; word != words.end(); ++word) *line += ' ' + argument_word(*word);
    return line;
}

}  // namespace win32

extern "C" LPSTR GetCommandLineA(void) {
    static std::string line;
    return win32::exported_call("GetCommandLineA", line.data(), [] {
        static std::string made = win32::command_line_of(win32::process_arguments()).value_or(std::string());
        return made.data();
    });
}
