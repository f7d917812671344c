#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMCDATASection.hpp>
#include <xercesc/dom/DOMComment.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMDocumentFragment.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMEntityReference.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>
#include <xercesc/dom/DOMText.hpp>

namespace loomstore {

// A handle on one node of a DOM tree, with typed access to attributes by the fixed names of
// IntAttribute, BoolAttribute, StrAttribute and DblAttribute. Sections share their tree, which
// lives as long as any section on one of its nodes, so they copy freely. An empty section
// stands for no node. Failures throw ResourceException; so does a change the tree refuses.
class XmlSection {
public:
    XmlSection() = default;
    // Parses the file and stands for the document, keeping the file's name for save.
    explicit XmlSection(const char* file_name);
    // Parses the file and stands for the document's first element of that name. Empty when
    // the file cannot be read, the parser reports any error (printed on stderr) or no such
    // element is there. External DTDs and entities are never loaded.
    XmlSection(const char* file_name, const XMLCh* root_name);
    // Stands for the node. A tree the helper made or parsed lives on with this section too; a
    // tree from elsewhere stays its maker's.
    explicit XmlSection(xercesc::DOMNode* node);
    // A new document holding only its root element, for which the section stands.
    static XmlSection new_document(const XMLCh* root_name);

    // Stands for the parsed document from now on, keeping the file's name; empty when the file
    // cannot be read or the parser reports an error.
    void parse(const char* file_name);
    // Stands for the node from now on, as the constructor from a node does; the file name goes.
    void set_node(xercesc::DOMNode* node);

    bool empty() const { return !dom_node; }
    xercesc::DOMNode* node() const { return dom_node; }
    // Null when the section was not parsed from a file.
    const char* file_name() const { return file.empty() ? nullptr : file.c_str(); }

    // Child elements in document order; an empty section or list when none matches.
    XmlSection child(const XMLCh* name) const;
    bool has_child(const XMLCh* name) const { return !child(name).empty(); }
    std::vector<XmlSection> children(const XMLCh* name) const;
    std::vector<XmlSection> child_elements() const;
    // Appends the node, which belongs to the section's document, as the last child; a fragment
    // hands over its children.
    void append(xercesc::DOMNode* node);
    // Takes the node out of its parent; it stays in its document, and the section stands for it.
    void detach();
    // Appends a new element as the last child of this element.
    XmlSection add_section(const XMLCh* name);

    // New nodes of the section's document, in no tree yet.
    xercesc::DOMElement* create_element(const XMLCh* name) const;
    xercesc::DOMAttr* create_attribute(const XMLCh* name) const;
    xercesc::DOMText* create_text(const XMLCh* text) const;
    xercesc::DOMCDATASection* create_cdata(const XMLCh* text) const;
    xercesc::DOMComment* create_comment(const XMLCh* text) const;
    xercesc::DOMEntityReference* create_entity_reference(const XMLCh* name) const;
    xercesc::DOMProcessingInstruction* create_processing_instruction(const XMLCh* target, const XMLCh* data) const;
    xercesc::DOMDocumentFragment* create_fragment() const;

    // save_to_file of the node to the file the section was parsed from.
    void save() const;

    // The value of the type's attribute of the first child element of that name.
    template <class Type>
    typename Type::Read get(const XMLCh* section) const {
        return Type::read(section_attr_value(section, Type::name));
    }
    // The value of this element's own attribute of that name.
    template <class Type>
    typename Type::Read get_attr(const XMLCh* name) const {
        return Type::read(attr_value(name));
    }
    // Appends a new element holding the type's attribute with the value.
    template <class Type>
    XmlSection add_section(typename Type::Write value, const XMLCh* section) {
        const auto text = Type::text(value);
        XmlSection added = add_section(section);
        added.put_attr(text, Type::name);
        return added;
    }
    // Sets an attribute of this element, replacing one of the same name.
    template <class Type>
    void new_attr(typename Type::Write value, const XMLCh* name) {
        put_attr(Type::text(value), name);
    }
    // Both change an attribute that exists and never create one.
    template <class Type>
    void set(typename Type::Write value, const XMLCh* section) {
        set_section_attr(Type::text(value), section, Type::name);
    }
    template <class Type>
    void set_attr(typename Type::Write value, const XMLCh* name) {
        replace_attr(Type::text(value), name);
    }

private:
    XmlSection(std::shared_ptr<xercesc::DOMDocument> document, xercesc::DOMNode* node);
    // The document new nodes belong to.
    xercesc::DOMDocument& document_of() const;
    const XMLCh* attr_value(const XMLCh* name) const;
    const XMLCh* section_attr_value(const XMLCh* section, const XMLCh* attribute) const;
    // The text is UTF-8.
    void put_attr(std::string_view text, const XMLCh* name);
    void replace_attr(std::string_view text, const XMLCh* name);
    void set_section_attr(std::string_view text, const XMLCh* section, const XMLCh* attribute);

    std::shared_ptr<xercesc::DOMDocument> document;
    xercesc::DOMNode* dom_node = nullptr;
    std::string file;
};

}  // namespace loomstore
