#pragma once

#include <string>

#include <xercesc/dom/DOMNode.hpp>

namespace loomstore {

// Appends a node and its subtree as UTF-8 XML text with CR LF line breaks; a document comes
// with the form base's three header lines. Values escape the double quotation mark,
// ampersand, less-than and greater-than; attribute values also keep TAB, LF and CR as
// character references, which reading would otherwise turn into blanks.
void write_node(std::string& out, const xercesc::DOMNode* node);

// Puts every child of an element on a line of its own, one tab deeper than the element, and
// the element's end tag on a line at its own depth; elements inside are indented alike.
void indent_tree(xercesc::DOMNode* node, int depth);

// Replaces the file with the node's text and one more line break, or throws
// ResourceException and leaves the file as it was.
void save_to_file(const xercesc::DOMNode* node, const char* file_name);

}  // namespace loomstore
