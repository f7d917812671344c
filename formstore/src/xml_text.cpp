#include "xml_text.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "text/utf.h"
#include "xml_resource_exception.h"

namespace loomstore {

namespace {

// TAB, LF and CR survive as character references; no other control character is allowed in
// an XML 1.0 document. In UTF-8 these are single bytes.
bool is_excluded_control(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

// Neither of the two non-characters U+FFFE and U+FFFF is allowed either.
constexpr std::string_view excluded_sequences[] = {"\xEF\xBF\xBE", "\xEF\xBF\xBF"};

}  // namespace

std::u16string to_dom_string(const char* text) { return text ? text::utf8_to_utf16(text) : std::u16string(); }

std::string utf8_text(const XMLCh* text) { return text ? text::utf16_to_utf8(text) : std::string(); }

void check_xml_value(const char* text) {
    const std::string_view bytes(text);
    if (!text::is_utf8(bytes)) throw ResourceException("Text is not valid UTF-8");
    if (std::any_of(bytes.begin(), bytes.end(), is_excluded_control) ||
        std::any_of(std::begin(excluded_sequences), std::end(excluded_sequences),
                    [&](std::string_view sequence) { return bytes.find(sequence) != std::string_view::npos; }))
        throw ResourceException("Text holds a character that XML cannot carry");
}

}  // namespace loomstore
