#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMNode.hpp>

namespace loomstore {

// A handle on one node of a DOM tree, with typed access to attributes by the fixed names of
// IntAttribute, BoolAttribute, StrAttribute and DblAttribute. Sections share their tree, which
// lives as long as any section on one of its nodes, so they copy freely. An empty section
// stands for no node. Failures throw ResourceException.
class XmlSection {
public:
    XmlSection() = default;
    // Parses the file and stands for the document's first element of that name. Empty when
    // the file cannot be read, the parser reports any error (printed on stderr) or no such
    // element is there. External DTDs and entities are never loaded.
    XmlSection(const char* file_name, const XMLCh* root_name);
    // A new document holding only its root element, for which the section stands.
    static XmlSection new_document(const XMLCh* root_name);

    bool empty() const { return !dom_node; }
    xercesc::DOMNode* node() const { return dom_node; }

    // Child elements in document order; an empty section or list when none matches.
    XmlSection child(const XMLCh* name) const;
    std::vector<XmlSection> children(const XMLCh* name) const;
    std::vector<XmlSection> child_elements() const;
    // Appends a new element as the last child of this element.
    XmlSection add_section(const XMLCh* name);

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
    void parse(const char* file_name);
    const XMLCh* attr_value(const XMLCh* name) const;
    const XMLCh* section_attr_value(const XMLCh* section, const XMLCh* attribute) const;
    // The text is UTF-8.
    void put_attr(std::string_view text, const XMLCh* name);
    void replace_attr(std::string_view text, const XMLCh* name);
    void set_section_attr(std::string_view text, const XMLCh* section, const XMLCh* attribute);

    std::shared_ptr<xercesc::DOMDocument> document;
    xercesc::DOMNode* dom_node = nullptr;
};

}  // namespace loomstore
