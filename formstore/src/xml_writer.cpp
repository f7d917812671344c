/*
 * Turns a DOM tree into UTF-8 text and puts that text into a file. write_node picks the form for
 * each node type and recurses through write_element, write_children and write_document, all
 * appending to one string. indent_tree is a separate step that changes the tree itself by
 * inserting text nodes, so it has to run before the tree is written. Its line break and unit come
 * from settings shared by the whole process, which indent_text also gives to other callers.
 */
#include "xml_writer.h"

#include <cstdio>
#include <string_view>
#include <system_error>
#include <utility>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMText.hpp>

#include "dom_change.h"
#include "files/safe_file_writer.h"
#include "xml_markup.h"
#include "xml_resource_exception.h"
#include "xml_text.h"

namespace loomstore {

namespace {

using xercesc::DOMNode;

void write_text(std::string& out, const XMLCh* text) { out += utf8_text(text); }

void write_escaped(std::string& out, const XMLCh* text, Escape escape) {
    // A null text counts as empty. The temporary from utf8_text lasts until escape_text returns,
    // so the pieces stay valid while they are appended.
    escape_text(utf8_text(text), escape, [&](std::string_view piece) { out += piece; });
}

void write_children(std::string& out, const DOMNode* node) {
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling()) write_node(out, child);
}

void write_element(std::string& out, const DOMNode* element) {
    out += '<';
    write_text(out, element->getNodeName());
    const xercesc::DOMNamedNodeMap* attributes = element->getAttributes();
    for (XMLSize_t index = 0; index < attributes->getLength(); ++index) {
        const DOMNode* attribute = attributes->item(index);
        out += ' ';
        write_text(out, attribute->getNodeName());
        out += "=\"";
        write_escaped(out, attribute->getNodeValue(), Escape::AttributeValue);
        out += '"';
    }
    if (!element->getFirstChild()) {
        out += "/>";
        return;
    }
    out += '>';
    write_children(out, element);
    out += "</";
    write_text(out, element->getNodeName());
    out += '>';
}

void write_document(std::string& out, const DOMNode* document) {
    for (const std::string_view line : xml_header_lines) {
        out += line;
        out += xml_line_break;
    }
    // Together with the line break save_to_file adds, a saved document ends in two line breaks.
    for (const DOMNode* child = document->getFirstChild(); child; child = child->getNextSibling()) {
        write_node(out, child);
        out += xml_line_break;
    }
}

// How the indenter lays out lines, for the whole process.
struct Indentation {
    std::u16string unit = u"\t";
    std::u16string line_break = u"\n";
};

Indentation& indentation() {
    // A static inside the function is made on first use, so the settings are ready even for a call
    // during the start-up of other globals.
    static Indentation settings;
    return settings;
}

bool takes_indentation(const DOMNode* node) {
    switch (node->getNodeType()) {
        case DOMNode::ELEMENT_NODE:
        case DOMNode::DOCUMENT_NODE:
        case DOMNode::ENTITY_REFERENCE_NODE: return true;
        default: return false;
    }
}

// False where the node's children are read-only.
bool inserted(DOMNode* parent, DOMNode* child, DOMNode* before) {
    return dom_accepts([&] { parent->insertBefore(child, before); });
}

}  // namespace

void write_node(std::string& out, const DOMNode* node) {
    switch (node->getNodeType()) {
        case DOMNode::ELEMENT_NODE: write_element(out, node); break;
        case DOMNode::TEXT_NODE: write_escaped(out, node->getNodeValue(), Escape::Text); break;
        case DOMNode::CDATA_SECTION_NODE:
            out += "<![CDATA[";
            write_text(out, node->getNodeValue());
            out += "]]>";
            break;
        // Only the expansion is written, so the text holds the entity's content and no longer the
        // reference.
        case DOMNode::ENTITY_REFERENCE_NODE: write_children(out, node); break;
        case DOMNode::PROCESSING_INSTRUCTION_NODE:
            out += "<?";
            write_text(out, node->getNodeName());
            out += ' ';
            write_text(out, node->getNodeValue());
            out += "?>";
            break;
        case DOMNode::COMMENT_NODE:
            out += "<!--";
            write_text(out, node->getNodeValue());
            out += "-->";
            break;
        case DOMNode::DOCUMENT_NODE: write_document(out, node); break;
        // Any other type, a document type for example, adds no text and is only reported by its
        // number.
        default:
            std::fprintf(stderr, "Unrecognized node type = %d\n", static_cast<int>(node->getNodeType()));
            std::fflush(stderr);
    }
}

// At depth 0 with the default settings, a root with the child a becomes: line feed, tab, a, line
// feed. Text children are put on their own lines too, so an element with text gains whitespace
// around it. A node without children gets nothing, which lets write_element still end it as "/>".
// Running it again on the same tree adds a second set of line breaks.
void indent_tree(DOMNode* node, int depth) {
    if (!takes_indentation(node) || !node->getFirstChild()) return;
    xercesc::DOMDocument* document = node->getNodeType() == DOMNode::DOCUMENT_NODE
                                         ? static_cast<xercesc::DOMDocument*>(node)
                                         : node->getOwnerDocument();
    for (DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        // The new text goes in front of child, so the loop never visits it. A refused insertion
        // ends the work on this node, including the closing line break.
        if (!inserted(node, document->createTextNode(indent_text(depth + 1).c_str()), child)) return;
        indent_tree(child, depth + 1);
    }
    inserted(node, document->createTextNode(indent_text(depth).c_str()), nullptr);
}

std::u16string indent_text(int depth) {
    const Indentation& settings = indentation();
    std::u16string text = settings.line_break;
    for (int unit = 0; unit < depth; ++unit) text += settings.unit;
    return text;
}

std::u16string set_indent_unit(std::u16string_view unit) {
    return std::exchange(indentation().unit, std::u16string(unit));
}

std::u16string set_line_break(std::u16string_view line_break) {
    return std::exchange(indentation().line_break, std::u16string(line_break));
}

void save_to_file(const DOMNode* node, const char* file_name) {
    if (!file_name) throw ResourceException("save_to_file failed: precondition violation: fileName is null");
    std::string text;
    // The whole text is built before the file is touched.
    write_node(text, node);
    text += xml_line_break;
    try {
        files::replace_file(file_name, as_text_file(text));
    } catch (const std::system_error& failure) {
        throw_save_failure(file_name, failure);
    }
}

}  // namespace loomstore
