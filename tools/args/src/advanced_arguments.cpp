/*
 * Turns a command line into words and answers questions about its switches and files. The ways to
 * set the words end in make_from_array, which replaces the old ones and puts a response file's
 * words in place of its "@" word. Queries keep no results: switches() sorts out the switch words
 * anew for each switch query, and for_each_file() walks the remaining words. Options can therefore
 * be changed after the words are set and apply to the next query. last_error_code_ holds the
 * latest error, and nothing here resets it, so a later success does not clear it.
 */
#include "args/advanced_arguments.h"

#include "args/advanced_string.h"
#include "args/file_system.h"
#include "args/find_files.h"

#include "files/text_lines.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

bool is_white(char c) {
    return ADVANCED_ARGUMENTS::white_spaces.find(c) != std::string_view::npos;
}

bool has_wildcards(const std::string& word) {
    return word.find_first_of("*?") != std::string::npos;
}

// The position of the first character after the program name, 1-based.
int program_name_end(std::string_view line) {
    if (line.size() > 1 && line.front() == '"') {
        // For "a b" in quotes followed by a blank, the closing quote is at 0-based 4, so the
        // answer is 6, the 1-based position right after it.
        const std::size_t closing = line.find('"', 1);
        return closing == std::string_view::npos ? static_cast<int>(line.size()) + 1 : static_cast<int>(closing) + 2;
    }
    const std::size_t white = line.find_first_of(ADVANCED_ARGUMENTS::white_spaces);
    return white == std::string_view::npos ? static_cast<int>(line.size()) + 1 : static_cast<int>(white) + 1;
}

}  // namespace

void ADVANCED_ARGUMENTS::make() {
    const std::string_view line = GetCommandLineA();
    // The search begins after the position it is given, so one is subtracted to have the first
    // character behind the program name examined too.
    const int rest = next_non_white_space(line, program_name_end(line) - 1);
    make_from_string(rest <= static_cast<int>(line.size()) ? line.substr(rest - 1) : std::string_view());
}

void ADVANCED_ARGUMENTS::make(int argc, const char* const* argv) {
    // An argc of 0 would make the range run backwards, so it gives no words, as 1 does.
    make_from_array(argc > 1 ? Words(argv + 1, argv + argc) : Words{});
}

void ADVANCED_ARGUMENTS::make_from_array(const Words& words) {
    arguments_.clear();
    for (const auto& word : words) {
        if (word.starts_with('@')) {
            // The file's words are appended without passing through this loop, so an "@" word
            // inside a response file stays as it is. A file that cannot be read adds nothing and
            // leaves only the error code.
            concatenate_arrays(arguments_, parse_arguments_file(word));
        } else {
            arguments_.push_back(word);
        }
    }
}

void ADVANCED_ARGUMENTS::make_from_string(std::string_view s) {
    make_from_array(parse_string(s));
}

Words ADVANCED_ARGUMENTS::parse_string(std::string_view s) {
    Words words;
    std::string word;
    // `i` is the current 1-based position and `n` the start of the text not yet copied. Plain
    // characters only move `i`; a separator, quote or escape first copies the pending text. Thus
    // a\"b "c d" gives the two words a"b and c d.
    bool quoted = false;
    const int count = static_cast<int>(s.size());
    // Leading blanks begin no word; the tail of a command line starts at a word.
    int n = next_non_white_space(s, 0);
    const auto take_chunk = [&](int i) {
        if (n < i) word += s.substr(n - 1, i - n);
    };
    for (int i = n; i <= count;) {
        const char c = s[i - 1];
        if (is_white(c) && !quoted) {
            take_chunk(i);
            words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is cleared before the next word.
            word.clear();
            i = n = next_non_white_space(s, i);
        } else if (c == '"') {
            take_chunk(i);
            quoted = !quoted;
            n = ++i;
        } else if (c == '\\' && i < count && (s[i] == '"' || s[i] == '\\')) {
            // As `i` is 1-based, s[i] is the character after the backslash. It is taken literally,
            // inside quotes too, and both are skipped. Any other backslash is plain text: C:\dir
            // keeps its own, while \\x becomes \x.
            take_chunk(i);
            word += s[i];
            i += 2;
            n = i;
        } else {
            ++i;
        }
    }
    // One past the end, so that the last character is included. A quote left open simply runs to
    // here.
    take_chunk(count + 1);
    // After trailing blanks there is no pending word, and none is added.
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::optional<Words> ADVANCED_ARGUMENTS::parse_arguments_file(const std::string& word) {
    const std::string name = word.substr(1);
    // With an error code the folder test does not throw for a missing path; opening then fails and
    // is reported below. A lone "@" leaves an empty name and ends there too.
    std::error_code ignored;
    std::ifstream in;
    // A folder opens like a file and only fails when read.
    if (!name.empty() && !std::filesystem::is_directory(name, ignored)) in.open(name, std::ios::binary);
    if (!in.is_open()) {
        last_error_code_ = bad_response_file;
        return std::nullopt;
    }
    std::string joined;
    bool first = true;
    for (std::string line; files::read_line(in, line); first = false) {
        // A line end becomes a blank, so it separates words, except inside quotes that span lines,
        // where the blank is part of the word.
        if (!first) joined += ' ';
        joined += line;
    }
    // The loop also ends on a read error. The words read so far are then given up instead of being
    // used as a partial list.
    if (in.bad()) {
        last_error_code_ = bad_response_file;
        return std::nullopt;
    }
    return parse_string(joined);
}

int ADVANCED_ARGUMENTS::next_non_white_space(std::string_view s, int i) {
    // `p` is 1-based, hence s[p - 1]. For "a  b" and 1 it passes 2 and 3 and stops at 4.
    int p = i + 1;
    while (p <= static_cast<int>(s.size()) && is_white(s[p - 1])) ++p;
    return p;
}

void ADVANCED_ARGUMENTS::case_sensitive(bool b) {
    is_case_sensitive_ = b;
}

void ADVANCED_ARGUMENTS::wildcards(bool b) {
    is_wildcards_ = b;
}

void ADVANCED_ARGUMENTS::recursive_find(bool b) {
    is_recursive_find_ = b;
}

void ADVANCED_ARGUMENTS::include_directories(bool b) {
    is_include_directories_ = b;
}

void ADVANCED_ARGUMENTS::file_access(bool b) {
    is_file_access_ = b;
}

void ADVANCED_ARGUMENTS::set_name_with_directory(bool b) {
    name_with_directory_ = b;
}

std::string& ADVANCED_ARGUMENTS::to_valid_case(std::string& s) const {
    if (is_case_sensitive_) return s;
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

std::optional<Words> ADVANCED_ARGUMENTS::simple_switches() {
    Words names;
    for (const auto& s : switches()) {
        if (!s.value) names.push_back(s.name);
    }
    if (names.empty()) return std::nullopt;
    return names;
}

std::optional<Words> ADVANCED_ARGUMENTS::list_switches() {
    Words names;
    for (const auto& s : switches()) {
        if (!s.value) continue;
        // A word such as "-:x" has a value but no name.
        if (s.name.empty()) {
            last_error_code_ = empty_switch_name;
        } else {
            names.push_back(s.name);
        }
    }
    if (names.empty()) return std::nullopt;
    return names;
}

std::optional<Words> ADVANCED_ARGUMENTS::list_switch_values(const std::string& name) {
    // Both sides are brought to the same case on copies, so the stored words keep their spelling.
    std::string wanted = name;
    to_valid_case(wanted);
    std::optional<Words> values;
    for (auto& s : switches()) {
        if (!s.value || to_valid_case(s.name) != wanted) continue;
        if (s.name.empty()) {
            last_error_code_ = empty_switch_name;
            continue;
        }
        // Set as soon as the switch is found, so a value made only of delimiters, as in "-S:,",
        // gives an empty list and not void.
        if (!values) values.emplace();
        if (s.value->empty()) {
            values->emplace_back();
        } else {
            // Repeated switches add up in the order of the words: "-S:a,b" and "-S:c" give a, b
            // and c.
            concatenate_arrays(*values, adv_str.to_tokens(*s.value, value_delimiters_));
        }
    }
    return values;
}

bool ADVANCED_ARGUMENTS::has_simple_switch(const std::string& name) {
    auto names = simple_switches();
    if (!names) return false;
    std::string wanted = name;
    to_valid_case(wanted);
    for (auto& n : *names) to_valid_case(n);
    return has_in_array(names, wanted);
}

bool ADVANCED_ARGUMENTS::has_in_array(const std::optional<Words>& a, const std::string& name) {
    return a && std::ranges::find(*a, name) != a->end();
}

std::optional<Words> ADVANCED_ARGUMENTS::files() const {
    Words found;
    // Only the name callback is given, so folders that cannot be read go unreported here.
    for_each_file({[&found](std::string name) {
        found.push_back(std::move(name));
        return true;
    }});
    if (found.empty()) return std::nullopt;
    return found;
}

void ADVANCED_ARGUMENTS::for_each_file(const FIND_FILES::Take& take) const {
    for (const auto& word : arguments_) {
        if (is_switch_word(word)) continue;
        bool going_on = true;
        // A recursive search treats a word without wildcards as a pattern too, so a plain name is
        // also looked for in subfolders.
        if ((is_wildcards_ && has_wildcards(word)) || is_recursive_find_) {
            // Otherwise the word is handed over as written, and with file access on only if
            // something of that name exists, be it a file or a folder.
            going_on = finder(word).for_each_file(take);
        } else if (!is_file_access_ || FILE_SYSTEM::file_exists(word)) {
            going_on = take.name(word);
        }
        // A refusal ends the whole walk, not just the current word's.
        if (!going_on) return;
    }
}

std::optional<Words> ADVANCED_ARGUMENTS::expand_files(const std::optional<Words>& names) const {
    if (!names) return std::nullopt;
    Words found;
    for (const auto& name : *names) {
        // Unlike in for_each_file(), names without wildcards are kept as they are, even in a
        // recursive search and without a check that they exist.
        if (is_wildcards_ && has_wildcards(name)) {
            concatenate_arrays(found, expand(name));
        } else {
            found.push_back(name);
        }
    }
    if (found.empty()) return std::nullopt;
    return found;
}

void ADVANCED_ARGUMENTS::concatenate_arrays(Words& a, const std::optional<Words>& b) {
    FIND_FILES::concatenate_arrays(a, b);
}

bool ADVANCED_ARGUMENTS::not_empty_array(const std::optional<Words>& a) {
    return a && !a->empty();
}

const Words& ADVANCED_ARGUMENTS::arguments() const {
    return arguments_;
}

const std::string& ADVANCED_ARGUMENTS::value_delimiters() const {
    return value_delimiters_;
}

int ADVANCED_ARGUMENTS::last_error_code() const {
    return last_error_code_;
}

bool ADVANCED_ARGUMENTS::is_wildcards() const {
    return is_wildcards_;
}

bool ADVANCED_ARGUMENTS::is_recursive_find() const {
    return is_recursive_find_;
}

bool ADVANCED_ARGUMENTS::is_include_directories() const {
    return is_include_directories_;
}

bool ADVANCED_ARGUMENTS::is_file_access() const {
    return is_file_access_;
}

bool ADVANCED_ARGUMENTS::is_case_sensitive() const {
    return is_case_sensitive_;
}

bool ADVANCED_ARGUMENTS::name_with_directory() const {
    return name_with_directory_;
}

std::vector<ADVANCED_ARGUMENTS::Switch> ADVANCED_ARGUMENTS::switches() {
    std::vector<Switch> found;
    for (const auto& word : arguments_) {
        if (!is_switch_word(word)) continue;
        if (word.size() == 1) {
            last_error_code_ = lone_prefix;
            continue;
        }
        // The search starts behind the prefix, and ":" goes before "=": "-out:a=b" is split at 5
        // into "out" and "a=b". Only without a ":" does "=" separate.
        int a = adv_str.sign_index(word, ':', 2);
        if (a < 2) a = adv_str.sign_index(word, '=', 2);
        if (a < 2) {
            found.push_back({word.substr(1), std::nullopt});
        } else {
            // `a` is the delimiter's 1-based position, so the name has a - 2 characters between
            // prefix and delimiter, and 0-based `a` is where the value begins. Nothing after the
            // delimiter gives an empty value, which differs from void.
            found.push_back({word.substr(1, a - 2), word.substr(a)});
        }
    }
    return found;
}

// A word beginning with "/" is a path when its part before the first ":" or "=" holds another
// "/", so absolute paths and switches can both be written.
bool ADVANCED_ARGUMENTS::is_switch_word(std::string_view word) {
    if (word.empty() || switch_prefixes.find(word.front()) == std::string_view::npos) return false;
    if (word.front() == '-') return true;
    // "/o:dir/sub" is a switch because its second "/" follows the colon, whereas "/home/x" is a
    // path. A single-part "/home" counts as a switch.
    const auto name = word.substr(0, word.find_first_of(":="));
    return name.find('/', 1) == std::string_view::npos;
}

Words ADVANCED_ARGUMENTS::expand(const std::string& word) const {
    return finder(word).files();
}

FIND_FILES ADVANCED_ARGUMENTS::finder(const std::string& word) const {
    // Built anew for each word, so it carries the options as they are at the time of the query.
    return FIND_FILES(word, is_recursive_find_, is_include_directories_, is_file_access_, name_with_directory_);
}
