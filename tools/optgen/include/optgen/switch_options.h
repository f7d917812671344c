#pragma once

#include <array>
#include <cstddef>

// Six options in the order of TOKENS::option_words: case_sensitive, expand_wildcards,
// recursive_find, include_directories, name_with_directory, file_access.
using OptionFlags = std::array<bool, 6>;

// The file options of a switch, or of a program's plain file words: all off until switched on.
class SwitchOptions {
public:
    const OptionFlags& options() const { return options_; }
    bool case_sensitive() const { return options_[0]; }
    bool expand_wildcards() const { return options_[1]; }
    bool recursive_find() const { return options_[2]; }
    bool include_directories() const { return options_[3]; }
    bool name_with_directory() const { return options_[4]; }
    bool file_access() const { return options_[5]; }

protected:
    // Switches on the option at that position of TOKENS::option_words.
    void set_option(std::size_t position) { options_[position] = true; }

private:
    OptionFlags options_{};
};
