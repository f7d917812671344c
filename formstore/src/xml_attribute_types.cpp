#include "xml_attribute_types.h"

#include <string_view>

#include "xml_numbers.h"
#include "xml_resource_exception.h"
#include "xml_text.h"

namespace loomstore {

namespace {

bool is_empty(const XMLCh* text) { return !text || *text == 0; }

}  // namespace

std::u16string IntAttribute::text(Write value) { return to_dom_string(std::to_string(value).c_str()); }

IntAttribute::Read IntAttribute::read(const XMLCh* text) {
    if (is_empty(text)) throw ResourceException("Section not found or has no integer attribute");
    const auto value = parse_xml_int(utf8_text(text).c_str());
    if (!value) throw ResourceException("Section has wrong integer attribute");
    return *value;
}

std::u16string BoolAttribute::text(Write value) { return value ? u"True" : u"False"; }

BoolAttribute::Read BoolAttribute::read(const XMLCh* text) {
    if (is_empty(text)) throw ResourceException("Section not found or has no boolean attribute");
    const std::u16string_view value(text);
    if (value == u"True") return true;
    if (value == u"False") return false;
    throw ResourceException("Section contains data of invalid type in boolean attribute");
}

std::u16string StrAttribute::text(Write value) { return to_dom_value(value); }

StrAttribute::Read StrAttribute::read(const XMLCh* text) {
    if (is_empty(text)) return std::nullopt;
    return utf8_text(text);
}

std::u16string DblAttribute::text(Write value) { return to_dom_string(format_xml_double(value).c_str()); }

DblAttribute::Read DblAttribute::read(const XMLCh* text) {
    if (is_empty(text)) throw ResourceException("Section not found or has no double attribute");
    const auto value = parse_xml_double(utf8_text(text).c_str());
    if (!value) throw ResourceException("Section has wrong double attribute");
    return *value;
}

}  // namespace loomstore
