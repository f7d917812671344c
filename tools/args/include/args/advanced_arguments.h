#pragma once

#include "args/advanced_string.h"
#include "args/find_files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Words = std::vector<std::string>;

// The words of a command line and what they are: switches with "-" or "/" and their values,
// or file words, which wildcard patterns expand. "@file" words are replaced by the words of
// that response file. A query recomputes its answer from the words under the options set last.
class ADVANCED_ARGUMENTS {
public:
    static constexpr std::string_view white_spaces = " \t";
    static constexpr std::string_view switch_prefixes = "/-";
    static constexpr std::string_view default_value_delimiters = ",;";
    static constexpr ADVANCED_STRING adv_str{};

    // Values of last_error_code.
    static constexpr int bad_response_file = 1;
    static constexpr int lone_prefix = 2;
    static constexpr int empty_switch_name = 3;

    // No words.
    ADVANCED_ARGUMENTS() = default;

    // The words of the process's command line (GetCommandLineA) after the program name, split
    // as parse_string splits them. The program name ends at its closing quote when it begins with
    // one (an unclosed quote makes the whole line the program name), else at a blank or TAB.
    void make();
    // The words after the program name, as the caller has them.
    void make(int argc, const char* const* argv);
    void make_from_array(const Words& words);
    // `s` split like the tail of a command line.
    void make_from_string(std::string_view s);

    // Blanks and TABs outside double quotes separate words; quotes group and are dropped;
    // a backslash before a quote or a backslash makes it literal.
    static Words parse_string(std::string_view s);
    std::optional<Words> parse_arguments_file(const std::string& word);
    // The first position after `i` (1-based) that is not a blank or TAB; size + 1 for none.
    static int next_non_white_space(std::string_view s, int i);

    void case_sensitive(bool b);
    void wildcards(bool b);
    void recursive_find(bool b);
    void include_directories(bool b);
    void file_access(bool b);
    void set_name_with_directory(bool b);

    // Upper-cases ASCII letters in place unless switch names are case-sensitive.
    std::string& to_valid_case(std::string& s) const;

    std::optional<Words> simple_switches();
    std::optional<Words> list_switches();
    // The values of every word of that value switch, split at the value delimiters; "-S:" gives
    // one empty value. Void when the switch is absent.
    std::optional<Words> list_switch_values(const std::string& name);
    bool has_simple_switch(const std::string& name);
    static bool has_in_array(const std::optional<Words>& a, const std::string& name);

    // The file words, expanded; void when there is none.
    std::optional<Words> files() const;
    // Hands each name files() lists to `take`, in the same order, as the folders are read, until
    // `take` answers false.
    void for_each_file(const FIND_FILES::Take& take) const;
    // `names` with wildcard patterns expanded; void when nothing is left.
    std::optional<Words> expand_files(const std::optional<Words>& names) const;
    static void concatenate_arrays(Words& a, const std::optional<Words>& b);
    static bool not_empty_array(const std::optional<Words>& a);

    const Words& arguments() const;
    const std::string& value_delimiters() const;
    int last_error_code() const;
    bool is_wildcards() const;
    bool is_recursive_find() const;
    bool is_include_directories() const;
    bool is_file_access() const;
    bool is_case_sensitive() const;
    bool name_with_directory() const;

private:
    struct Switch {
        std::string name;
        std::optional<std::string> value;
    };

    // Switch words as name and value; words that are only a prefix are dropped and recorded.
    std::vector<Switch> switches();
    static bool is_switch_word(std::string_view word);
    Words expand(const std::string& word) const;
    FIND_FILES finder(const std::string& word) const;

    Words arguments_;
    std::string value_delimiters_{default_value_delimiters};
    int last_error_code_ = 0;
    bool is_wildcards_ = false;
    bool is_recursive_find_ = false;
    bool is_include_directories_ = false;
    bool is_file_access_ = false;
    bool is_case_sensitive_ = false;
    bool name_with_directory_ = false;
};
