/*
 * Answers questions about a connection's driver and keeps the answers, information values in one
 * map and function support in another. An information lookup searches its map first and on a miss
 * blanks the shared cells, asks the driver through the TARN_SERVER api and stores what came back.
 * attach must come before such a miss, which takes the connection handle from database_.
 */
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

void DB_INFORMATION::clear_buffers() {
    int_buffer_ = 0;
    str_buffer_.fill(' ');
    dummy_ = 0;
}

std::string DB_INFORMATION::to_string(int code) {
    // A kept code must be read back as the type it was stored with: std::get throws
    // std::bad_variant_access if to_integer or to_boolean stored it.
    if (const auto found = values_.find(code); found != values_.end()) return std::get<std::string>(found->second);
    clear_buffers();
    SQLSMALLINT length = 0;
    TARN_SERVER::api().sql_get_info(database_->handler(), code, str_buffer_.data(), max_buffer_size, &length);
    // A negative length counts as 0, so it gives an empty string instead of a huge unsigned size.
    int_buffer_ = static_cast<SQLUINTEGER>(std::max<SQLSMALLINT>(length, 0));
    const std::string answer = std::string(str_buffer_.data(), std::min<std::size_t>(int_buffer_, max_buffer_size));
    values_[code] = answer;
    return answer;
}

long DB_INFORMATION::to_integer(int code) {
    if (const auto found = values_.find(code); found != values_.end()) return std::get<long>(found->second);
    clear_buffers();
    TARN_SERVER::api().sql_get_info(database_->handler(), code, &int_buffer_, sizeof int_buffer_, &dummy_);
    // The cell starts at zero, so a 16-bit answer reads as its own value.
    const long answer = static_cast<long>(int_buffer_);
    values_[code] = answer;
    return answer;
}

bool DB_INFORMATION::to_boolean(int code) {
    if (const auto found = values_.find(code); found != values_.end()) return std::get<bool>(found->second);
    clear_buffers();
    SQLSMALLINT length = 0;
    // Two bytes hold the one-letter answer and its terminating zero. If the driver writes nothing,
    // the blank left by clear_buffers reads as false.
    TARN_SERVER::api().sql_get_info(database_->handler(), code, str_buffer_.data(), 2, &length);
    int_buffer_ = static_cast<SQLUINTEGER>(std::max<SQLSMALLINT>(length, 0));
    const bool answer = str_buffer_[0] == 'Y';
    values_[code] = answer;
    return answer;
}

char DB_INFORMATION::funcs(int function) const {
    const auto found = funcs_.find(function);
    if (found == funcs_.end()) return ' ';
    return found->second ? 'Y' : 'N';
}

bool DB_INFORMATION::function_supported(int function) {
    if (const auto found = funcs_.find(function); found != funcs_.end()) return found->second;
    // Starting from 0 makes a failed call count as unsupported. That answer stays until attach, as
    // forget_all leaves funcs_ alone.
    SQLUSMALLINT supported = 0;
    TARN_SERVER::api().sql_get_functions(database_->handler(), static_cast<SQLUSMALLINT>(function), &supported);
    return funcs_[function] = supported == 1;
}
