/*
 * Tests a name against a fixed word list by scanning it from the start, folding the name's case
 * character by character, so nothing is copied.
 */
#include "eiffel/reserved_words.h"

#include <algorithm>

namespace eiffel {
namespace {

// Entries must stay in lower case: the comparison folds the name but not the entry, so an entry
// "Current" could never match.
constexpr std::string_view words[] = {
    "agent", "alias", "all", "and", "as", "assign", "attached", "attribute", "bit", "check", "class", "convert",
    "create", "creation", "current", "debug", "deferred", "detachable", "do", "else", "elseif", "end", "ensure",
    "expanded", "export", "external", "false", "feature", "from", "frozen", "if", "implies", "indexing", "infix",
    "inherit", "inspect", "invariant", "is", "like", "local", "loop", "not", "note", "obsolete", "old", "once",
    "only", "or", "precursor", "prefix", "redefine", "reference", "rename", "require", "rescue", "result", "retry",
    "select", "separate", "strip", "then", "true", "tuple", "undefine", "unique", "until", "variant", "void",
    "when", "xor",
};

// Folds ASCII letters alone, whatever the locale.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::span<const std::string_view> reserved_words() {
    return words;
}

bool is_reserved_word(std::string_view name) {
    return std::ranges::any_of(words, [name](std::string_view word) {
        // Lengths must agree too, so "ending" does not match "end" and an empty name matches
        // nothing.
        return std::ranges::equal(word, name, [](char a, char b) { return a == lower(b); });
    });
}

}  // namespace eiffel
