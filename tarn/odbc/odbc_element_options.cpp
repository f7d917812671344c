/*
 * Reads and writes driver options through the subclass's hooks, which choose the ODBC call, while
 * this code tracks the kind each code was set with. An element must be attached before any option
 * is used, and attaching forgets earlier kinds before the presets record theirs.
 */
#include "odbc/odbc_element_options.h"

#include "odbc/odbc_element.h"

#include <cstring>

void ODBC_ELEMENT_OPTIONS::attach(ODBC_ELEMENT& element) {
    element_ = &element;
    str_buff_.fill(' ');
    map_.clear();
    preset_options();
}

char ODBC_ELEMENT_OPTIONS::map(int code) const {
    const auto found = map_.find(code);
    return found == map_.end() ? '.' : found->second;
}

std::map<int, char> ODBC_ELEMENT_OPTIONS::set_codes(const ODBC_ELEMENT_OPTIONS& other) const {
    std::map<int, char> codes = map_;
    // Insert keeps entries already present, so this object's kind wins: a code held as 'I' here
    // and 'S' there stays 'I'.
    codes.insert(other.map_.begin(), other.map_.end());
    return codes;
}

void ODBC_ELEMENT_OPTIONS::copy(ODBC_ELEMENT_OPTIONS& other) {
    // Walks a merged copy, since the setters change map_ during the loop.
    for (const auto& [code, kind] : set_codes(other)) {
        if (kind == 'I') {
            from_integer(code, other.to_integer(code));
        } else {
            from_string(code, other.to_string(code));
        }
    }
}

bool ODBC_ELEMENT_OPTIONS::is_equal(ODBC_ELEMENT_OPTIONS& other) {
    for (const auto& [code, kind] : set_codes(other)) {
        if (kind == 'I' ? to_integer(code) != other.to_integer(code) : to_string(code) != other.to_string(code)) {
            return false;
        }
    }
    return true;
}

void ODBC_ELEMENT_OPTIONS::from_integer(int code, SQLULEN value) {
    int_buff_ = value;
    set_option(element_->handler(), code, value);
    map_[code] = 'I';
}

void ODBC_ELEMENT_OPTIONS::from_string(int code, const std::string& value) {
    // The text's address travels as an integer, valid only as long as value lives.
    set_option(element_->handler(), code, reinterpret_cast<SQLULEN>(value.c_str()));
    map_[code] = 'S';
}

SQLULEN ODBC_ELEMENT_OPTIONS::to_integer(int code) {
    get_option(element_->handler(), code, &int_buff_);
    return int_buff_;
}

std::string ODBC_ELEMENT_OPTIONS::to_string(int code) {
    get_option(element_->handler(), code, str_buff_.data());
    return std::string(str_buff_.data(), strnlen(str_buff_.data(), str_buff_.size()));
}
