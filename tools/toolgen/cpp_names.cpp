/*
 * Tells whether a word may become a C++ name and turns raw text into a C++ string literal, for the
 * generators that paste both into source. The two functions work on their argument alone and share
 * no state.
 */
#include "cpp_names.h"

#include <algorithm>
#include <iterator>
#include <cstdio>

namespace {

// The search compares whole names with case, so "delete" is refused while "Delete" passes. It is
// linear, so the order here does not matter.
constexpr std::string_view keywords[] = {
    "alignas",   "alignof",      "and",          "and_eq",     "asm",         "auto",        "bitand",
    "bitor",     "bool",         "break",        "case",       "catch",       "char",        "char8_t",
    "char16_t",  "char32_t",     "class",        "compl",      "concept",     "const",       "consteval",
    "constexpr", "constinit",    "const_cast",   "continue",   "co_await",    "co_return",   "co_yield",
    "decltype",  "default",      "delete",       "do",         "double",      "dynamic_cast", "else",
    "enum",      "explicit",     "export",       "extern",     "false",       "float",       "for",
    "friend",    "goto",         "if",           "inline",     "int",         "long",        "mutable",
    "namespace", "new",          "noexcept",     "not",        "not_eq",      "nullptr",     "operator",
    "or",        "or_eq",        "private",      "protected",  "public",      "register",    "reinterpret_cast",
    "requires",  "return",       "short",        "signed",     "sizeof",      "static",      "static_assert",
    "static_cast", "struct",     "switch",       "template",   "this",        "thread_local", "throw",
    "true",      "try",          "typedef",      "typeid",     "typename",    "union",       "unsigned",
    "using",     "virtual",      "void",         "volatile",   "wchar_t",     "while",       "xor",
    "xor_eq",
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool is_cpp_identifier(std::string_view name) {
    return !name.empty() && !is_digit(name.front()) && name.find("__") == std::string_view::npos &&
           std::find(std::begin(keywords), std::end(keywords), name) == std::end(keywords);
}

// Copies the text byte by byte and escapes only what would break the literal: a"b becomes "a\"b",
// a newline becomes \012, and an empty text gives "".
std::string cpp_string_literal(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters below; as unsigned they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < ' ' || byte == 0x7f) {
            // Three octal digits always end the escape, whatever follows.
            char escape[5];
            // Five bytes hold the backslash, three digits and the closing null; the largest value
            // here, 0x7f, gives \177.
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            literal += escape;
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}
