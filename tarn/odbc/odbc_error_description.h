#pragma once

#include <string>

// One diagnostic record of the driver.
class ODBC_ERROR_DESCRIPTION {
public:
    // The state is kept in upper case.
    ODBC_ERROR_DESCRIPTION(const std::string& state, const std::string& text, int native);

    const std::string& sql_state() const { return sql_state_; }
    const std::string& message() const { return message_; }
    int native_code() const { return native_code_; }

    // "[TARN] ODBC ERROR: " state LF message LF.
    std::string out() const;
    // What follows the third "]" of the message; empty when there are fewer.
    std::string message_without_prefixes() const;
    // Five characters, none of them blank.
    static bool valid_sql_state(const std::string& state) {
        return state.size() == 5 && state.find(' ') == std::string::npos;
    }

private:
    std::string sql_state_;
    std::string message_;
    int native_code_;
};
