/*
 * Builds, parses, prints and compares qualified names under shared naming rules. The constructor
 * fixes which parts exist; setters and from_string only fill those, adjusting the case on the way
 * in. Text passes through a short-lived SQL_PARSER in both directions, and its result is copied
 * out before the parser goes away. Ordering rests on the wildcard comparison of is_equal.
 */
#include "sql/composed_name.h"

#include "sql/sql_parser.h"
#include "sql/string_operations.h"

#include <cctype>
#include <string_view>
#include <utility>

namespace {

// An empty string marks a part in use but not yet filled, nullopt one the rules leave out.
std::optional<std::string> used(bool is_used) { return is_used ? std::optional<std::string>("") : std::nullopt; }

// The part, null when the name lacks it; parts are compared in place, never copied.
const std::string* part(const std::optional<std::string>& p) { return p ? &*p : nullptr; }

// Two missing parts suit each other, but a missing part does not suit a present one, not even "*".
bool suit(const std::string* a, const std::string* b) {
    if (!a || !b) return a == b;
    return *a == *b || a->empty() || b->empty() || *a == "*" || *b == "*";
}

// Three-way; a part the left name lacks counts as equal.
int compare(const std::string* a, const std::string* b) {
    if (!a) return 0;
    return a->compare(b ? std::string_view(*b) : std::string_view());
}

}  // namespace

// The attributes must not be null, and their member is declared first so that the parts can read
// it here.
COMPOSED_NAME::COMPOSED_NAME(std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> attributes)
    : attributes_(std::move(attributes)),
      container_(used(attributes_->container_is_used())),
      owner_(used(attributes_->owner_is_used())),
      qualifier_(used(attributes_->qualifier_is_used())) {}

void COMPOSED_NAME::adjust_case(std::string& s) const {
    const int mode = attributes_->identifier_case();
    // Mode 3 keeps the text as written, 1 gives upper case, and other modes give lower case.
    if (mode == 3) return;
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(mode == 1 ? std::toupper(u) : std::tolower(u));
    }
}

void COMPOSED_NAME::set_name(const std::string& s) {
    name_ = s;
    adjust_case(name_);
}

void COMPOSED_NAME::set_part(std::optional<std::string>& part, const std::optional<std::string>& s) {
    // A null value leaves the part as it was, and a part the rules leave out stays absent.
    if (!s || !part) return;
    part = *s;
    adjust_case(*part);
}

void COMPOSED_NAME::set_container(const std::optional<std::string>& s) { set_part(container_, s); }
void COMPOSED_NAME::set_owner(const std::optional<std::string>& s) { set_part(owner_, s); }
void COMPOSED_NAME::set_qualifier(const std::optional<std::string>& s) { set_part(qualifier_, s); }

void COMPOSED_NAME::set_alias_name(const std::optional<std::string>& s) {
    alias_name_ = s;
    if (alias_name_) adjust_case(*alias_name_);
}

void COMPOSED_NAME::clear_all() {
    name_.clear();
    for (auto* part : {&container_, &owner_, &qualifier_}) {
        // Emptied rather than reset: a reset part would count as unused and set_part would ignore
        // it from then on.
        if (*part) (*part)->clear();
    }
    alias_name_.reset();
}

void COMPOSED_NAME::from_string(const std::string& text) {
    // Copied before clear_all, so text may refer to this object's own name. If the parser fails
    // later, the old value is gone and name_ is empty.
    std::string whole = STRING_OPERATIONS::trim(text);
    clear_all();
    adjust_case(whole);
    SQL_PARSER parser;
    set_alias_name(parser.expose_alias_name(whole));
    // The text is a view of the parser's own last_string, which string_to_composed_name must
    // therefore leave unchanged.
    parser.string_to_composed_name(parser.last_string(), attributes_->count(), qualifier_ ? &*qualifier_ : nullptr,
                                   owner_ ? &*owner_ : nullptr, container_ ? &*container_ : nullptr, name_,
                                   attributes_->qualifier_separator(), attributes_->qualifier_at_end());
}

std::string COMPOSED_NAME::to_string() const {
    if (empty()) return {};
    SQL_PARSER parser;
    parser.composed_name_to_string(qualifier_, owner_, container_, name_, attributes_->qualifier_separator(),
                                   attributes_->qualifier_at_end());
    return parser.last_string();
}

bool COMPOSED_NAME::is_equal(const COMPOSED_NAME& other) const {
    return suit(&name_, &other.name_) && suit(part(container_), part(other.container_)) &&
           suit(part(owner_), part(other.owner_)) && suit(part(qualifier_), part(other.qualifier_));
}

bool COMPOSED_NAME::operator<(const COMPOSED_NAME& other) const {
    // Names that match by wildcard are not less than each other. Otherwise the name decides first,
    // then container, owner and qualifier: B.T1 sorts before A.T2.
    if (is_equal(other)) return false;
    if (const int order = name_.compare(other.name_)) return order < 0;
    for (const auto& [mine, theirs] : {std::pair(&container_, &other.container_), std::pair(&owner_, &other.owner_),
                                       std::pair(&qualifier_, &other.qualifier_)}) {
        if (const int order = compare(part(*mine), part(*theirs))) return order < 0;
    }
    return false;
}

bool COMPOSED_NAME::is_expression_tag(const std::string& s) {
    // "Expr1" and "Expr1x" pass, "Expr" and "Expression" do not.
    return s.size() > 4 && s.starts_with("Expr") && STRING_OPERATIONS::is_digit(s[4]);
}
