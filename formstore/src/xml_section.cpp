#include "xml_section.h"

#include <string_view>

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>

#include "text/utf.h"
#include "xml_parser.h"
#include "xml_resource_exception.h"

namespace loomstore {

namespace {

using xercesc::DOMNode;

std::shared_ptr<xercesc::DOMDocument> owned(xercesc::DOMDocument* document) {
    return {document, [](xercesc::DOMDocument* released) { released->release(); }};
}

bool is_element_named(const DOMNode* node, const XMLCh* name) {
    return node->getNodeType() == DOMNode::ELEMENT_NODE && std::u16string_view(node->getNodeName()) == name;
}

xercesc::DOMElement* as_element(DOMNode* node) {
    if (!node || node->getNodeType() != DOMNode::ELEMENT_NODE) throw ResourceException("Node is not an element");
    return static_cast<xercesc::DOMElement*>(node);
}

// The attribute list of a node, which only elements have; reads and changes report its
// absence in their own words.
xercesc::DOMNode* attribute_of(const DOMNode* node, const XMLCh* name, const char* no_list) {
    const xercesc::DOMNamedNodeMap* attributes = node ? node->getAttributes() : nullptr;
    if (!attributes) throw ResourceException(no_list);
    DOMNode* attribute = attributes->getNamedItem(name);
    if (!attribute) throw ResourceException("Node has no attribute");
    return attribute;
}

}  // namespace

XmlSection::XmlSection(std::shared_ptr<xercesc::DOMDocument> document, DOMNode* node)
    : document(std::move(document)), dom_node(node) {}

XmlSection::XmlSection(const char* file_name, const XMLCh* root_name) {
    parse(file_name);
    *this = child(root_name);
}

XmlSection XmlSection::new_document(const XMLCh* root_name) {
    auto document = owned(new_xml_document(root_name));
    return {document, document->getDocumentElement()};
}

void XmlSection::parse(const char* file_name) {
    *this = XmlSection();
    xercesc::DOMDocument* parsed = parse_xml_file(file_name);
    if (!parsed) return;
    document = owned(parsed);
    dom_node = document.get();
}

XmlSection XmlSection::child(const XMLCh* name) const {
    if (!dom_node) return {};
    for (DOMNode* node = dom_node->getFirstChild(); node; node = node->getNextSibling())
        if (is_element_named(node, name)) return {document, node};
    return {};
}

std::vector<XmlSection> XmlSection::children(const XMLCh* name) const {
    std::vector<XmlSection> found;
    if (!dom_node) return found;
    for (DOMNode* node = dom_node->getFirstChild(); node; node = node->getNextSibling())
        if (is_element_named(node, name)) found.push_back({document, node});
    return found;
}

std::vector<XmlSection> XmlSection::child_elements() const {
    std::vector<XmlSection> found;
    if (!dom_node) return found;
    for (DOMNode* node = dom_node->getFirstChild(); node; node = node->getNextSibling())
        if (node->getNodeType() == DOMNode::ELEMENT_NODE) found.push_back({document, node});
    return found;
}

XmlSection XmlSection::add_section(const XMLCh* name) {
    xercesc::DOMElement* element = as_element(dom_node);
    return {document, element->appendChild(element->getOwnerDocument()->createElement(name))};
}

const XMLCh* XmlSection::attr_value(const XMLCh* name) const { return attribute_of(dom_node, name, "Node has no attribute ")->getNodeValue(); }

const XMLCh* XmlSection::section_attr_value(const XMLCh* section, const XMLCh* attribute) const {
    const XmlSection found = child(section);
    if (found.empty()) throw ResourceException("Node has no attribute");
    return found.attr_value(attribute);
}

void XmlSection::put_attr(std::string_view text, const XMLCh* name) {
    as_element(dom_node)->setAttribute(name, text::utf8_to_utf16(text).c_str());
}

void XmlSection::replace_attr(std::string_view text, const XMLCh* name) {
    attribute_of(dom_node, name, "Node has no attribute")->setNodeValue(text::utf8_to_utf16(text).c_str());
}

void XmlSection::set_section_attr(std::string_view text, const XMLCh* section, const XMLCh* attribute) {
    XmlSection found = child(section);
    if (found.empty()) throw ResourceException("Section not found");
    found.replace_attr(text, attribute);
}

}  // namespace loomstore
