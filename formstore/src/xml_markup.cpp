#include "xml_markup.h"

#include "xml_resource_exception.h"

namespace loomstore {

namespace {

// Whether a byte is written as a reference: the first table for text, the second for
// attribute values.
struct Specials {
    bool text[256] = {};
    bool attribute[256] = {};

    constexpr Specials() {
        for (const unsigned char c : {'"', '&', '<', '>'}) text[c] = attribute[c] = true;
        for (const unsigned char c : {'\t', '\n', '\r'}) attribute[c] = true;
    }
};

constexpr Specials specials;

std::string_view reference_of(char special) {
    switch (special) {
        case '"': return "&quot;";
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '\t': return "&#9;";
        case '\n': return "&#10;";
        default: return "&#13;";
    }
}

}  // namespace

void append_escaped(std::string& out, std::string_view text, Escape escape) {
    const bool* special = escape == Escape::AttributeValue ? specials.attribute : specials.text;
    std::size_t plain_from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!special[static_cast<unsigned char>(text[at])]) continue;
        out.append(text, plain_from, at - plain_from);
        out.append(reference_of(text[at]));
        plain_from = at + 1;
    }
    out.append(text, plain_from);
}

void throw_save_failure(const char* file_name, const std::system_error& failure) {
    throw ResourceException("Exception: save to file failed: " + std::string(file_name) + ": " +
                            failure.code().message());
}

}  // namespace loomstore
