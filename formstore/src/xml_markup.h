#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace loomstore {

// What the two XML writers share: the document of a tree in memory (write_node) and the
// document written as it is made (XmlStreamWriter) come out byte for byte alike.

constexpr std::string_view xml_line_break = "\r\n";

// The three lines every document starts with, each ended by a line break.
constexpr std::string_view xml_header_lines[] = {
    "<?xml version='1.0' encoding='UTF-8' ?>",
    "<?cocoon-process  type=\"xslt\"?>",
    "<?xml-stylesheet href=\"vl_web.xsl\" type=\"text/xsl\"?>",
};

enum class Escape { Text, AttributeValue };

// Appends UTF-8 text with the double quotation mark, ampersand, less-than and greater-than as
// entity references; attribute values also keep TAB, LF and CR as character references,
// which reading would otherwise turn into blanks.
void append_escaped(std::string& out, std::string_view text, Escape escape);

// The ResourceException of a document that could not replace its file.
[[noreturn]] void throw_save_failure(const char* file_name, const std::system_error& failure);

}  // namespace loomstore
