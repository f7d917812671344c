#pragma once

#include <string>
#include <string_view>

#include <xercesc/dom/DOMNode.hpp>

namespace loomstore {

// Appends a node and its subtree as UTF-8 XML text; a document comes with the form base's three
// header lines, each followed by a line feed, as is each child of the document. Values escape the double quotation mark,
// ampersand, less-than and greater-than; attribute values also keep TAB, LF and CR as
// character references, which reading would otherwise turn into blanks.
void write_node(std::string& out, const xercesc::DOMNode* node);

// Puts every child of an element, a document or an entity reference on a line of its own,
// one indentation unit deeper than its parent, and a line break before the parent's end at
// the parent's own depth; nodes inside are indented alike. The expansion of a declared entity,
// which the tree keeps read-only, stays as it is.
void indent_tree(xercesc::DOMNode* node, int depth);

// A line break followed by `depth` indentation units.
std::u16string indent_text(int depth);
// Both replace the setting for every later indentation of the process and give the one
// before: the indentation unit is a tab at first, the line break a line feed.
std::u16string set_indent_unit(std::u16string_view unit);
std::u16string set_line_break(std::u16string_view line_break);

// Replaces the file with the node's text and one more line break, every line feed written as
// CR LF, or throws ResourceException and leaves the file as it was.
void save_to_file(const xercesc::DOMNode* node, const char* file_name);

}  // namespace loomstore
