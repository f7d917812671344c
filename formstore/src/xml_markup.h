#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace loomstore {

// What the two XML writers share: the document of a tree in memory (write_node) and the
// document written as it is made (XmlStreamWriter) come out byte for byte alike.

// Documents are files of text: a line break is a line feed in the text, which goes into the
// file as CR LF.
constexpr std::string_view xml_line_break = "\n";
constexpr std::string_view xml_file_line_break = "\r\n";

// The text as a file holds it: every line feed as CR LF.
std::string as_text_file(std::string_view text);

// The three lines every document starts with, each ended by a line break.
constexpr std::string_view xml_header_lines[] = {
    "<?xml version='1.0' encoding='UTF-8' ?>",
    "<?cocoon-process  type=\"xslt\"?>",
    "<?xml-stylesheet href=\"vl_web.xsl\" type=\"text/xsl\"?>",
};

// Text escapes the double quotation mark, ampersand, less-than and greater-than as entity
// references; attribute values also keep TAB, LF and CR as character references, which reading
// would otherwise turn into blanks.
enum class Escape { Text, AttributeValue };

namespace markup {

// Whether a byte is written as a reference: the first table for text, the second for
// attribute values.
struct Specials {
    bool text[256] = {};
    bool attribute[256] = {};

    constexpr Specials() {
        for (const unsigned char c : {'"', '&', '<', '>'}) text[c] = attribute[c] = true;
        for (const unsigned char c : {'\t', '\n', '\r'}) attribute[c] = true;
    }
};

inline constexpr Specials specials;

constexpr std::string_view reference_of(char special) {
    switch (special) {
        case '"': return "&quot;";
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '\t': return "&#9;";
        case '\n': return "&#10;";
        default: return "&#13;";
    }
}

}  // namespace markup

// Hands `put` the UTF-8 text escaped, in pieces: the runs that stay as they are and the
// references that stand for the others, in order, and never an empty piece.
template <class Put>
void escape_text(std::string_view text, Escape escape, Put&& put) {
    const bool* special = escape == Escape::AttributeValue ? markup::specials.attribute : markup::specials.text;
    std::size_t plain_from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!special[static_cast<unsigned char>(text[at])]) continue;
        if (at > plain_from) put(text.substr(plain_from, at - plain_from));
        put(markup::reference_of(text[at]));
        plain_from = at + 1;
    }
    if (plain_from < text.size()) put(text.substr(plain_from));
}

// The ResourceException of a document that could not replace its file.
[[noreturn]] void throw_save_failure(const char* file_name, const std::system_error& failure);

}  // namespace loomstore
