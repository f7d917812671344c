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

private:
    std::string sql_state_;
    std::string message_;
    int native_code_;
};
