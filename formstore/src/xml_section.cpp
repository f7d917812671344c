/*
 * Wraps a DOM node and a share of its document, and offers searching, reading and changing on it.
 * Sections found from another section take over its share, and a section made from a bare node
 * finds the share through a table of known documents; the last share to go releases the document.
 * Lookups that find nothing return an empty section, while changes and attribute reads on one
 * throw ResourceException. Changes the DOM refuses are turned into that exception too.
 */
#include "xml_section.h"

#include <string_view>
#include <unordered_map>

#include <xercesc/dom/DOMNamedNodeMap.hpp>

#include "dom_change.h"
#include "text/utf.h"
#include "xml_parser.h"
#include "xml_resource_exception.h"
#include "xml_writer.h"

namespace loomstore {

namespace {

using xercesc::DOMDocument;
using xercesc::DOMNode;

// The documents the helper made or parsed, so that a section made from any of their nodes
// shares the document with every other section on it. One thread, as the store.
std::unordered_map<const DOMDocument*, std::weak_ptr<DOMDocument>>& shared_documents() {
    // Allocated and left in place on purpose: a section destroyed at process end still reaches the
    // table through the deleter in owned.
    static auto* const documents = new std::unordered_map<const DOMDocument*, std::weak_ptr<DOMDocument>>;
    return *documents;
}

std::shared_ptr<DOMDocument> owned(DOMDocument* document) {
    std::shared_ptr<DOMDocument> shared(document, [](DOMDocument* released) {
        // The entry goes before the document does, so the table holds no address that a later
        // document might be given.
        shared_documents().erase(released);
        released->release();
    });
    // The table keeps a weak reference, so being listed does not keep a document alive.
    shared_documents()[document] = shared;
    return shared;
}

const DOMDocument* document_holding(const DOMNode* node) {
    // A document node has no owner document in the DOM, so it has to stand for itself.
    return node->getNodeType() == DOMNode::DOCUMENT_NODE ? static_cast<const DOMDocument*>(node)
                                                          : node->getOwnerDocument();
}

std::shared_ptr<DOMDocument> owner_of(const DOMNode* node) {
    if (!node) return nullptr;
    const auto found = shared_documents().find(document_holding(node));
    // Null for a document not made through owned; a section on such a node holds no share, and
    // whoever owns the document must keep it alive.
    return found == shared_documents().end() ? nullptr : found->second.lock();
}

// The change's result; a change the tree refuses is the helper's failure, in the words given.
template <class Change>
auto changed(const char* refused, Change change) {
    // Declared outside the lambda because dom_accepts reports whether the change went through, not
    // what it returned.
    decltype(change()) result{};
    if (!dom_accepts([&] { result = change(); })) throw ResourceException(refused);
    return result;
}

bool is_element_named(const DOMNode* node, const XMLCh* name) {
    // Compares the whole name, including a prefix and the case of letters.
    return node->getNodeType() == DOMNode::ELEMENT_NODE && std::u16string_view(node->getNodeName()) == name;
}

xercesc::DOMElement* as_element(DOMNode* node) {
    // A null node gets the same message, so callers can pass the node of an empty section.
    if (!node || node->getNodeType() != DOMNode::ELEMENT_NODE) throw ResourceException("Node is not an element");
    return static_cast<xercesc::DOMElement*>(node);
}

// The attribute list of a node, which only elements have; reads and changes report its
// absence in their own words.
xercesc::DOMNode* attribute_of(const DOMNode* node, const XMLCh* name, const char* no_list) {
    const xercesc::DOMNamedNodeMap* attributes = node ? node->getAttributes() : nullptr;
    // Reached for an empty section as well as for nodes that are not elements.
    if (!attributes) throw ResourceException(no_list);
    DOMNode* attribute = attributes->getNamedItem(name);
    if (!attribute) throw ResourceException("Node has no attribute");
    return attribute;
}

}  // namespace

XmlSection::XmlSection(std::shared_ptr<DOMDocument> document, DOMNode* node)
    : document(std::move(document)), dom_node(node) {}

XmlSection::XmlSection(const char* file_name) { parse(file_name); }

XmlSection::XmlSection(const char* file_name, const XMLCh* root_name) {
    parse(file_name);
    *this = child(root_name);
}

XmlSection::XmlSection(DOMNode* node) { set_node(node); }

XmlSection XmlSection::new_document(const XMLCh* root_name) {
    auto document = owned(new_xml_document(root_name));
    return {document, document->getDocumentElement()};
}

void XmlSection::parse(const char* file_name) {
    *this = XmlSection();
    // Kept even when the parse fails, so the section is empty but still has its file name.
    file = file_name ? file_name : "";
    DOMDocument* parsed = file_name ? parse_xml_file(file_name) : nullptr;
    if (!parsed) return;
    document = owned(parsed);
    // The section stands on the document node itself, so child finds the root element from here.
    dom_node = document.get();
}

void XmlSection::set_node(DOMNode* node) {
    // The new share is taken before the old one is dropped, so moving to another node of the same
    // document cannot release it in between.
    document = owner_of(node);
    dom_node = node;
    file.clear();
}

XmlSection XmlSection::child(const XMLCh* name) const {
    if (!dom_node) return {};
    // Looks at direct children and returns the first match; deeper elements are not searched.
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
    // Skips the text and comment nodes that lie between elements in an indented file.
    for (DOMNode* node = dom_node->getFirstChild(); node; node = node->getNextSibling())
        if (node->getNodeType() == DOMNode::ELEMENT_NODE) found.push_back({document, node});
    return found;
}

void XmlSection::append(DOMNode* node) {
    if (!dom_node || !node) throw ResourceException("Node cannot be appended");
    // The DOM refuses a node made by another document, so nodes to append should come from the
    // create functions of a section on this one. A node that already has a parent is moved.
    changed("Node cannot be appended", [&] { return dom_node->appendChild(node); });
}

void XmlSection::detach() {
    // An empty section or a node without a parent is left as it is. The removed node still belongs
    // to the document and this section still points to it.
    if (DOMNode* parent = dom_node ? dom_node->getParentNode() : nullptr)
        changed("Node cannot be detached", [&] { return parent->removeChild(dom_node); });
}

XmlSection XmlSection::add_section(const XMLCh* name) {
    // Throws for a section on the document node too, so sections are added to elements alone.
    xercesc::DOMElement* element = as_element(dom_node);
    return {document, changed("Section cannot be added", [&] {
                return element->appendChild(element->getOwnerDocument()->createElement(name));
            })};
}

DOMDocument& XmlSection::document_of() const {
    if (!dom_node) throw ResourceException("Section is empty");
    // The lookup takes a const node, while making nodes needs a changeable document.
    return *const_cast<DOMDocument*>(document_holding(dom_node));
}

xercesc::DOMElement* XmlSection::create_element(const XMLCh* name) const {
    // The new node has no place in the tree until append is called, yet it belongs to the document
    // and lives no longer than it. The other create functions work the same way.
    return changed("Element cannot be made", [&] { return document_of().createElement(name); });
}

xercesc::DOMAttr* XmlSection::create_attribute(const XMLCh* name) const {
    return changed("Attribute cannot be made", [&] { return document_of().createAttribute(name); });
}

xercesc::DOMText* XmlSection::create_text(const XMLCh* text) const {
    return changed("Text cannot be made", [&] { return document_of().createTextNode(text); });
}

xercesc::DOMCDATASection* XmlSection::create_cdata(const XMLCh* text) const {
    return changed("CDATA section cannot be made", [&] { return document_of().createCDATASection(text); });
}

xercesc::DOMComment* XmlSection::create_comment(const XMLCh* text) const {
    return changed("Comment cannot be made", [&] { return document_of().createComment(text); });
}

xercesc::DOMEntityReference* XmlSection::create_entity_reference(const XMLCh* name) const {
    return changed("Entity reference cannot be made", [&] { return document_of().createEntityReference(name); });
}

xercesc::DOMProcessingInstruction* XmlSection::create_processing_instruction(const XMLCh* target,
                                                                             const XMLCh* data) const {
    return changed("Processing instruction cannot be made",
                   [&] { return document_of().createProcessingInstruction(target, data); });
}

xercesc::DOMDocumentFragment* XmlSection::create_fragment() const {
    return changed("Fragment cannot be made", [&] { return document_of().createDocumentFragment(); });
}

void XmlSection::save() const {
    if (!dom_node) throw ResourceException("Section is empty");
    // Writes from this node down, not necessarily the whole document.
    save_to_file(dom_node, file_name());
}

// The text belongs to the DOM, so the pointer is good as long as the attribute is unchanged and
// the document exists.
const XMLCh* XmlSection::attr_value(const XMLCh* name) const { return attribute_of(dom_node, name, "Node has no attribute ")->getNodeValue(); }

const XMLCh* XmlSection::section_attr_value(const XMLCh* section, const XMLCh* attribute) const {
    const XmlSection found = child(section);
    if (found.empty()) throw ResourceException("Node has no attribute");
    // The local section may go, because this section holds the same share of the document.
    return found.attr_value(attribute);
}

void XmlSection::put_attr(std::string_view text, const XMLCh* name) {
    xercesc::DOMElement* element = as_element(dom_node);
    // Creates the attribute or overwrites it, whereas replace_attr insists that it exists.
    if (!dom_accepts([&] { element->setAttribute(name, text::utf8_to_utf16(text).c_str()); }))
        throw ResourceException("Attribute cannot be set");
}

void XmlSection::replace_attr(std::string_view text, const XMLCh* name) {
    // Looks the attribute up first, so a missing name throws and nothing is added.
    attribute_of(dom_node, name, "Node has no attribute")->setNodeValue(text::utf8_to_utf16(text).c_str());
}

void XmlSection::set_section_attr(std::string_view text, const XMLCh* section, const XMLCh* attribute) {
    XmlSection found = child(section);
    if (found.empty()) throw ResourceException("Section not found");
    // Changes an attribute already present in the first child of that name; neither the section
    // nor the attribute is created.
    found.replace_attr(text, attribute);
}

}  // namespace loomstore
