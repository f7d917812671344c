#pragma once

#include "odbc/odbc_constants.h"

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

private:
    DATABASE* database_ = nullptr;
    std::map<int, std::variant<std::string, long, bool>> values_;
    std::map<int, bool> funcs_;
};
