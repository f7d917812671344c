#pragma once

#include "odbc/odbc_constants.h"

#include <array>
#include <map>
#include <string>
#include <variant>

class DATABASE;

// Answers of SQLGetInfo and SQLGetFunctions for one connection, each asked of the driver once.
class DB_INFORMATION {
public:
    static constexpr int max_buffer_size = 256;

    void attach(DATABASE& d);
    bool is_attached() const;

    std::string to_string(int code);
    long to_integer(int code);
    bool to_boolean(int code);
    bool to_bit(int code, long mask) { return (to_integer(code) & mask) != 0; }
    bool function_supported(int function);
    static bool valid_function_code(int n) {
        return (1 <= n && n <= 23) || (40 <= n && n <= ODBC_CONSTANTS::sql_ext_api_last);
    }
    void forget(int code) { values_.erase(code); }
    void forget_all() { values_.clear(); }

    using Answer = std::variant<std::string, long, bool>;
    DATABASE* database() const { return database_; }
    // The answers kept, by information type.
    const std::map<int, Answer>& values() const { return values_; }
    // 'Y' or 'N' for a function asked about, ' ' for one not asked yet.
    char funcs(int function) const;
    // The cells of the last SQLGetInfo: integer answer or string length, string answer, and the
    // length of an integer answer.
    SQLUINTEGER int_buffer() const { return int_buffer_; }
    const std::array<char, max_buffer_size>& str_buffer() const { return str_buffer_; }
    SQLSMALLINT dummy() const { return dummy_; }

private:
    // Blank cells before each call, so a driver that writes nothing leaves no earlier answer.
    void clear_buffers();

    DATABASE* database_ = nullptr;
    std::map<int, Answer> values_;
    std::map<int, bool> funcs_;
    SQLUINTEGER int_buffer_ = 0;
    std::array<char, max_buffer_size> str_buffer_{};
    SQLSMALLINT dummy_ = 0;
};
