#pragma once

#include <array>
#include <string_view>

// The keywords of the option-description language.
struct TOKENS {
    static constexpr std::string_view options = "options";
    static constexpr std::string_view arguments = "arguments";

    static constexpr std::string_view case_sensitive = "case_sensitive";
    static constexpr std::string_view expand_wildcards = "expand_wildcards";
    static constexpr std::string_view recursive_find = "recursive_find";
    static constexpr std::string_view include_directories = "include_directories";
    static constexpr std::string_view name_with_directory = "name_with_directory";
    static constexpr std::string_view file_access = "file_access";
    // The six option words in the order of every option list.
    static constexpr std::array<std::string_view, 6> option_words = {
        case_sensitive, expand_wildcards, recursive_find, include_directories, name_with_directory, file_access,
    };

    static constexpr std::string_view simple_switch = "SIMPLE_SWITCH";
    static constexpr std::string_view once_switch = "ONCE_SWITCH";
    static constexpr std::string_view list_switch = "LIST_SWITCH";

    static constexpr std::string_view string = "STRING";
    static constexpr std::string_view character = "CHARACTER";
    static constexpr std::string_view integer = "INTEGER";
    static constexpr std::string_view real = "REAL";
    static constexpr std::string_view file = "FILE";
    static constexpr std::array<std::string_view, 5> type_words = {string, character, integer, real, file};
};

// The keyword table under its twin's name; the language reserves names that begin with an
// underscore and a capital letter, so _TOKENS is spelt with the underscore last.
using TOKENS_ = TOKENS;
