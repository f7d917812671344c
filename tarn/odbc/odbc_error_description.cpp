/*
 * Builds one diagnostic record and formats it for output or strips the bracketed origin tags from
 * its message.
 */
#include "odbc/odbc_error_description.h"

#include <cctype>

ODBC_ERROR_DESCRIPTION::ODBC_ERROR_DESCRIPTION(const std::string& state, const std::string& text, int native)
    : sql_state_(state), message_(text), native_code_(native) {
    for (char& c : sql_state_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string ODBC_ERROR_DESCRIPTION::out() const {
    return "[TARN] ODBC ERROR: " + sql_state_ + "\n" + message_ + "\n";
}

std::string ODBC_ERROR_DESCRIPTION::message_without_prefixes() const {
    std::size_t p = std::string::npos;
    for (int i = 0; i < 3; ++i) {
        // Each search resumes after the previous bracket: "[A][B][C]text" finds 2, 5 and 8,
        // leaving "text" from 9.
        p = message_.find(']', p == std::string::npos ? 0 : p + 1);
        if (p == std::string::npos) return {};
    }
    return message_.substr(p + 1);
}
