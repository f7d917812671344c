#pragma once

#include <optional>
#include <string>

// Words of a command line as the platform splits it (CreateProcessA): a word holding a blank,
// a TAB or a quote is quoted so that it comes back as one word, exactly; any other word stays
// as it is.

// The program word, whose quotes only group: a program path holding a quote has no spelling,
// so it gives nullopt.
std::optional<std::string> program_word(const std::string& path);
// An argument word: backslashes before a quote are doubled and the quote escaped.
std::string argument_word(const std::string& argument);
