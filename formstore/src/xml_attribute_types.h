#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <xercesc/util/XercesDefs.hpp>

namespace loomstore {

// The four typed attributes of a section: the fixed attribute name (as the document tree and as
// a written file spell it), the UTF-8 text a value is written as and how the DOM text reads
// back. Texts and reads throw ResourceException for a value they refuse.
struct IntAttribute {
    using Write = int32_t;
    using Read = int32_t;
    static constexpr const XMLCh* name = u"int";
    static constexpr std::string_view written_name = "int";
    static std::string text(Write value);
    static Read read(const XMLCh* text);
};

struct BoolAttribute {
    using Write = bool;
    using Read = bool;
    static constexpr const XMLCh* name = u"bool";
    static constexpr std::string_view written_name = "bool";
    static std::string text(Write value);
    static Read read(const XMLCh* text);
};

// A store text; no text is written as the empty value and the empty value reads as no text.
// Only a text an XML document can carry is written (see check_xml_value); the text given is
// the value's own, valid as long as the value.
struct StrAttribute {
    using Write = const char*;
    using Read = std::optional<std::string>;
    static constexpr const XMLCh* name = u"str";
    static constexpr std::string_view written_name = "str";
    static std::string_view text(Write value);
    static Read read(const XMLCh* text);
};

struct DblAttribute {
    using Write = double;
    using Read = double;
    static constexpr const XMLCh* name = u"dbl";
    static constexpr std::string_view written_name = "dbl";
    static std::string text(Write value);
    static Read read(const XMLCh* text);
};

}  // namespace loomstore
