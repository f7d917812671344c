/*
 * Escapes names for the pattern arguments of catalog functions, and compares returned names with
 * asked ones after folding both by the case rule the driver reports.
 */
#include "catalogs/search_pattern.h"

#include "odbc/database.h"

#include <cctype>

namespace {

std::string cased(std::string s, long identifier_case) {
    if (identifier_case == SQL_IC_SENSITIVE) return s;
    // Every rule but sensitive and upper folds to lower, so under a mixed rule "Orders" and
    // "ORDERS" both become "orders".
    for (char& c : s) {
        c = static_cast<char>(identifier_case == SQL_IC_UPPER ? std::toupper(static_cast<unsigned char>(c))
                                                              : std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

}  // namespace

std::optional<std::string> exact_pattern(DATABASE& database, const std::optional<std::string>& name) {
    if (!name) return name;
    const std::string escape = database.info()->to_string(SQL_SEARCH_PATTERN_ESCAPE);
    // With no escape character the name goes out as it is, and a "_" in it still matches any
    // character.
    if (escape.empty()) return name;
    std::string pattern;
    for (const char c : *name) {
        // With "\" as the escape, "my_tab" becomes "my\_tab".
        if (c == '_' || c == '%' || c == escape.front()) pattern += escape.front();
        pattern += c;
    }
    return pattern;
}

bool same_identifier(DATABASE& database, const std::string& returned, const std::string& asked) {
    const long identifier_case = database.info()->to_integer(SQL_IDENTIFIER_CASE);
    return cased(returned, identifier_case) == cased(asked, identifier_case);
}
