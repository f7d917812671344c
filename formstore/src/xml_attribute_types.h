#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

namespace loomstore {

// The four typed attributes of a section: the fixed attribute name, how a value is written
// and how the DOM text reads back. Reads throw ResourceException for a text they refuse.
struct IntAttribute {
    using Write = int32_t;
    using Read = int32_t;
    static constexpr const XMLCh* name = u"int";
    static std::u16string text(Write value);
    static Read read(const XMLCh* text);
};

struct BoolAttribute {
    using Write = bool;
    using Read = bool;
    static constexpr const XMLCh* name = u"bool";
    static std::u16string text(Write value);
    static Read read(const XMLCh* text);
};

// A store text; no text is written as the empty value and the empty value reads as no text.
struct StrAttribute {
    using Write = const char*;
    using Read = std::optional<std::string>;
    static constexpr const XMLCh* name = u"str";
    static std::u16string text(Write value);
    static Read read(const XMLCh* text);
};

struct DblAttribute {
    using Write = double;
    using Read = double;
    static constexpr const XMLCh* name = u"dbl";
    static std::u16string text(Write value);
    static Read read(const XMLCh* text);
};

}  // namespace loomstore
