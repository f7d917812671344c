#include "odbc/db_information.h"

#include "odbc/tarn_server.h"
#include "odbc/database.h"

#include <algorithm>
#include <array>

void DB_INFORMATION::attach(DATABASE& d) {
    database_ = &d;
    forget_all();
    funcs_.clear();
}

bool DB_INFORMATION::is_attached() const { return database_ && database_->is_connected(); }

std::string DB_INFORMATION::to_string(int code) {
    if (const auto found = values_.find(code); found != values_.end()) return std::get<std::string>(found->second);
    std::array<char, max_buffer_size> buffer;
    buffer.fill(' ');
    SQLSMALLINT length = 0;
    TARN_SERVER::api().sql_get_info(database_->handler(), code, buffer.data(), max_buffer_size, &length);
    const std::string answer =
        length < 1 ? std::string() : std::string(buffer.data(), std::min<std::size_t>(length, max_buffer_size));
    values_[code] = answer;
    return answer;
}

long DB_INFORMATION::to_integer(int code) {
    if (const auto found = values_.find(code); found != values_.end()) return std::get<long>(found->second);
    SQLUINTEGER cell = 0;
    SQLSMALLINT length = 0;
    TARN_SERVER::api().sql_get_info(database_->handler(), code, &cell, sizeof cell, &length);
    // The cell starts at zero, so a 16-bit answer reads as its own value.
    const long answer = static_cast<long>(cell);
    values_[code] = answer;
    return answer;
}

bool DB_INFORMATION::to_boolean(int code) {
    if (const auto found = values_.find(code); found != values_.end()) return std::get<bool>(found->second);
    std::array<char, 2> buffer{' ', ' '};
    SQLSMALLINT length = 0;
    TARN_SERVER::api().sql_get_info(database_->handler(), code, buffer.data(), buffer.size(), &length);
    const bool answer = buffer[0] == 'Y';
    values_[code] = answer;
    return answer;
}

bool DB_INFORMATION::function_supported(int function) {
    if (const auto found = funcs_.find(function); found != funcs_.end()) return found->second;
    SQLUSMALLINT supported = 0;
    TARN_SERVER::api().sql_get_functions(database_->handler(), static_cast<SQLUSMALLINT>(function), &supported);
    return funcs_[function] = supported == 1;
}
