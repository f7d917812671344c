/*
 * Converts the four typed section attributes between values and their XML text. Reading goes from
 * the DOM's UTF-16 text through UTF-8 to the number parsers, and booleans are compared directly. A
 * missing or empty attribute is an error for numbers and booleans, but means no text for strings.
 */
#include "xml_attribute_types.h"

#include <string_view>

#include "xml_numbers.h"
#include "xml_resource_exception.h"
#include "xml_text.h"

namespace loomstore {

namespace {

// Null and the empty text are treated alike, so the readers do not tell a missing attribute from
// an empty one.
bool is_empty(const XMLCh* text) { return !text || *text == 0; }

}  // namespace

std::string IntAttribute::text(Write value) { return std::to_string(value); }

IntAttribute::Read IntAttribute::read(const XMLCh* text) {
    if (is_empty(text)) throw ResourceException("Section not found or has no integer attribute");
    const auto value = parse_xml_int(utf8_text(text).c_str());
    if (!value) throw ResourceException("Section has wrong integer attribute");
    return *value;
}

std::string BoolAttribute::text(Write value) { return value ? "True" : "False"; }

BoolAttribute::Read BoolAttribute::read(const XMLCh* text) {
    if (is_empty(text)) throw ResourceException("Section not found or has no boolean attribute");
    const std::u16string_view value(text);
    // The match is exact, in the spelling that text() writes; "true" or "1" is refused.
    if (value == u"True") return true;
    if (value == u"False") return false;
    throw ResourceException("Section contains data of invalid type in boolean attribute");
}

std::string_view StrAttribute::text(Write value) {
    if (!value) return {};
    // The check comes before the view is handed out, so a text that XML cannot carry throws here.
    // The view points into the caller's text.
    check_xml_value(value);
    return value;
}

StrAttribute::Read StrAttribute::read(const XMLCh* text) {
    if (is_empty(text)) return std::nullopt;
    return utf8_text(text);
}

std::string DblAttribute::text(Write value) { return format_xml_double(value); }

DblAttribute::Read DblAttribute::read(const XMLCh* text) {
    if (is_empty(text)) throw ResourceException("Section not found or has no double attribute");
    const auto value = parse_xml_double(utf8_text(text).c_str());
    // Text that is present but does not parse gets its own message, apart from the one for a
    // missing attribute.
    if (!value) throw ResourceException("Section has wrong double attribute");
    return *value;
}

}  // namespace loomstore
