/*
 * Holds one message and converts its text between the escaped form and the characters meant.
 * set_text and text share two symbol strings matched by position: set_text looks up the first and
 * takes from the second, text the other way round.
 */
#include "msgproject/message_dsc.h"

#include <cstddef>
#include <utility>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

const std::string& MESSAGE_DSC::name() const {
    return name_;
}

const std::string& MESSAGE_DSC::code() const {
    return code_;
}

const MESSAGE_TYPE_DSC* MESSAGE_DSC::type() const {
    return type_;
}

const std::string& MESSAGE_DSC::editable_text() const {
    return editable_text_;
}

void MESSAGE_DSC::set_name(std::string name) {
    name_ = std::move(name);
}

void MESSAGE_DSC::set_code(std::string code) {
    code_ = std::move(code);
}

void MESSAGE_DSC::set_type(const MESSAGE_TYPE_DSC* type) {
    type_ = type;
}

void MESSAGE_DSC::set_text(std::string_view text) {
    editable_text_.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A percent sign at the very end has nothing to escape and is kept.
        if (c != '%' || i + 1 == text.size()) {
            editable_text_ += c;
            continue;
        }
        const auto k = escape_symbols().find(text[i + 1]);
        if (k == std::string::npos) {
            editable_text_ += text.substr(i, 2);
        } else {
            editable_text_ += real_symbols()[k];
        }
        // Passes over the character after the percent sign too, so "%%N" gives a percent sign and
        // an N, not a line break.
        ++i;
    }
}

void MESSAGE_DSC::set_editable_text(std::string text) {
    editable_text_ = std::move(text);
}

std::string MESSAGE_DSC::text() const {
    std::string escaped;
    for (std::size_t i = 0; i < editable_text_.size(); ++i) {
        const char c = editable_text_[i];
        // Keeps "%1" usable as a parameter: "50% of %1" becomes "50%% of %1".
        const bool parameter_reference = c == '%' && i + 1 < editable_text_.size() && is_digit(editable_text_[i + 1]);
        const auto k = real_symbols().find(c);
        if (k == std::string::npos || parameter_reference) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += escape_symbols()[k];
        }
    }
    return escaped;
}

const std::string& MESSAGE_DSC::escape_symbols() {
    static const std::string symbols = "ABCDFHLNQRSTUV%'\"()<>";
    return symbols;
}

const std::string& MESSAGE_DSC::real_symbols() {
    // The length is needed because of the NUL inside: without it the string would end there, after
    // 12 characters, and later positions would have no partner.
    static const std::string symbols("@\b^$\f\\~\n`\r#\t\0|%'\"[]{}", 21);
    return symbols;
}

bool MESSAGE_DSC::is_equal(const MESSAGE_DSC& other) const {
    return name_ == other.name_;
}

bool MESSAGE_DSC::operator<(const MESSAGE_DSC& other) const {
    return name_ < other.name_;
}
