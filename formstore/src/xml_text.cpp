#include "xml_text.h"

#include <algorithm>
#include <string_view>

#include "text/utf.h"
#include "xml_resource_exception.h"

namespace loomstore {

namespace {

// TAB, LF and CR survive as character references; no other control character, and neither
// of the two non-characters U+FFFE and U+FFFF, is allowed in an XML 1.0 document.
bool is_xml_character(char16_t unit) {
    if (unit < 0x20) return unit == u'\t' || unit == u'\n' || unit == u'\r';
    return unit != 0xFFFE && unit != 0xFFFF;
}

}  // namespace

std::u16string to_dom_string(const char* text) { return text ? text::utf8_to_utf16(text) : std::u16string(); }

std::string utf8_text(const XMLCh* text) { return text ? text::utf16_to_utf8(text) : std::string(); }

std::u16string to_dom_value(const char* text) {
    std::u16string value = to_dom_string(text);
    // The converter replaces what is not UTF-8, so only a valid text converts back unchanged.
    if (text && text::utf16_to_utf8(value) != std::string_view(text))
        throw ResourceException("Text is not valid UTF-8");
    if (!std::all_of(value.begin(), value.end(), is_xml_character))
        throw ResourceException("Text holds a character that XML cannot carry");
    return value;
}

}  // namespace loomstore
