/*
 * Checks and stores the parts of a switch and turns its values into text. Source text passes
 * through converted, which reads it under the value type, and the result lands in the allowed or
 * the initial values. So the order of calls matters: the value type comes before values and file
 * options, and allowed values come before the initial values tested against them. Subclasses
 * narrow what the setters accept.
 */
#include "optgen/arg_type.h"

#include "optgen/tokens.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

std::string upper_case(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// strtol's reading: leading blanks, a sign and the leading digits, 0 without digits. None beyond
// 32 bits, which the class would hold as another number.
std::optional<std::int32_t> to_integer(const std::string& text) {
    // strtoll reports overflow through errno and does not clear it on success, so an old ERANGE
    // would otherwise refuse a good number. "-12ab" reads as -12.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// strtod's reading. None for a value a double cannot hold, and for infinities and NaN, which
// Eiffel cannot write.
std::optional<double> to_real(const std::string& text) {
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    // Both tests are needed: "1e999" sets ERANGE, while the word "inf" reads as infinity without
    // an error.
    if (errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

// An Eiffel manifest text ends at the first quote no percent sign escapes; a quote inside the
// value, or a percent sign before the closing quote, is written escaped.
std::string eiffel_quoted(const std::string& inner, char quote) {
    std::string text(1, quote);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // In a string, a percent sign with a character after it is taken as an escape already
        // written, and both are copied: a%"b stays a%"b. A last percent sign is doubled, so 50%
        // becomes 50%%, and the bare quote in a"b gains a percent sign. For a character the quote
        // test fails, so '%' becomes '%%'.
        if (inner[i] == '%' && i + 1 < inner.size() && quote == '"') {
            text += inner.substr(i, 2);
            ++i;
        } else if (inner[i] == quote || inner[i] == '%') {
            text += '%';
            text += inner[i];
        } else {
            text += inner[i];
        }
    }
    return text + quote;
}

bool is_quoted(const std::string& text, char quote) {
    // The length test keeps a single quote mark from counting as both ends.
    return text.size() >= 2 && text.front() == quote && text.back() == quote;
}

std::string joined(const std::vector<ArgValue>& values) {
    std::string text;
    for (const auto& v : values) {
        if (!text.empty()) text += ", ";
        text += value_text(v);
    }
    return text;
}

}  // namespace

std::string value_text(const ArgValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    // Eight digits, a sign, a point and an exponent fit in 32 bytes; 1e10 comes out as 1e+10.
    char text[32];
    std::snprintf(text, sizeof text, "%.8g", std::get<double>(value));
    return text;
}

std::string eiffel_text(const ArgValue& value) {
    const auto* s = std::get_if<std::string>(&value);
    if (!s) return value_text(value);
    // A text value must carry its quotes, as those accepted by converted do; they are cut off here
    // and the first one selects the escaping.
    return eiffel_quoted(s->substr(1, s->size() - 2), s->front());
}

std::string boolean_word(bool b) {
    return b ? "True" : "False";
}

bool ARG_TYPE::set_name(std::string s) {
    if (s.empty()) return false;
    arg_name_ = std::move(s);
    return true;
}

bool ARG_TYPE::set_component_type(const std::string& word) {
    const std::string type = upper_case(word);
    if (std::ranges::find(TOKENS::type_words, type) == TOKENS::type_words.end()) return false;
    inst_ = type;
    return true;
}

bool ARG_TYPE::add_value(const std::optional<std::string>& text) {
    auto value = converted(text);
    if (!value) return false;
    // Created with the first accepted value, so an unset list keeps meaning that any value is
    // allowed.
    if (!values_) values_.emplace();
    values_->push_back(std::move(*value));
    return true;
}

bool ARG_TYPE::add_begin_value(const std::optional<std::string>& text) {
    return append_begin_value(text);
}

bool ARG_TYPE::add_opt(const std::optional<std::string>& word) {
    if (!word) return false;
    const auto position = std::ranges::find(TOKENS::option_words, *word) - TOKENS::option_words.begin();
    // A word not found gives position 6, one past the last option. Option words must match in
    // case, unlike type words.
    if (position == static_cast<long>(TOKENS::option_words.size())) return false;
    if (*word != TOKENS::case_sensitive && !is_file_inst()) return false;
    set_option(position);
    return true;
}

bool ARG_TYPE::find(const ArgValue& value) const {
    return !values_ || std::ranges::find(*values_, value) != values_->end();
}

std::string ARG_TYPE::out() const {
    std::string text = type_for_print();
    text += arg_name_ ? " \"" + *arg_name_ + "\"" : " Empty";
    if (values_) text += " { " + joined(*values_) + " }";
    return text;
}

std::string ARG_TYPE::type_for_print() const {
    std::string text{kind()};
    if (inst_) text += " [ " + *inst_ + " ]";
    return text;
}

const std::optional<std::string>& ARG_TYPE::arg_name() const {
    return arg_name_;
}

const std::optional<std::string>& ARG_TYPE::inst() const {
    return inst_;
}

bool ARG_TYPE::is_file_inst() const {
    return inst_ == TOKENS::file;
}

std::optional<std::string> ARG_TYPE::inst_type() const {
    if (is_file_inst()) return std::string(TOKENS::string);
    return inst_;
}

const std::optional<std::vector<ArgValue>>& ARG_TYPE::values() const {
    return values_;
}

const std::optional<std::vector<ArgValue>>& ARG_TYPE::begin_value() const {
    return begin_value_;
}

std::optional<ArgValue> ARG_TYPE::converted(const std::optional<std::string>& text) const {
    const auto type = inst_type();
    if (!text || text->empty() || !type) return std::nullopt;
    if (*type == TOKENS::character) {
        // Exactly one byte between single quotes, such as 'a'; '' and 'ab' are refused.
        if (text->size() != 3 || !is_quoted(*text, '\'')) return std::nullopt;
        return *text;
    }
    if (*type == TOKENS::integer) {
        const auto integer = to_integer(*text);
        return integer ? std::optional<ArgValue>(*integer) : std::nullopt;
    }
    if (*type == TOKENS::real) {
        const auto real = to_real(*text);
        return real ? std::optional<ArgValue>(*real) : std::nullopt;
    }
    if (!is_quoted(*text, '"')) return std::nullopt;
    return *text;
}

// A real initial value need not be among the allowed ones.
bool ARG_TYPE::append_begin_value(const std::optional<std::string>& text) {
    auto value = converted(text);
    // With allowed integers 1 and 2, an initial 2 is kept and a 3 refused.
    if (!value || (!std::holds_alternative<double>(*value) && !find(*value))) return false;
    if (!begin_value_) begin_value_.emplace();
    begin_value_->push_back(std::move(*value));
    return true;
}

std::string_view SIMPLE_SWITCHE::kind() const {
    return TOKENS::simple_switch;
}

// With the value type never set, add_opt accepts case_sensitive alone for this kind.
bool SIMPLE_SWITCHE::set_component_type(const std::string&) {
    return false;
}

bool SIMPLE_SWITCHE::add_value(const std::optional<std::string>&) {
    return false;
}

bool SIMPLE_SWITCHE::add_begin_value(const std::optional<std::string>&) {
    return false;
}

std::string_view ONCE_SWITCHE::kind() const {
    return TOKENS::once_switch;
}

bool ONCE_SWITCHE::add_begin_value(const std::optional<std::string>& text) {
    // The list exists once one initial value was accepted, so a second is refused, while a refused
    // first attempt can be repeated.
    if (begin_value()) return false;
    return append_begin_value(text);
}

std::string_view LIST_SWITCHE::kind() const {
    return TOKENS::list_switch;
}
