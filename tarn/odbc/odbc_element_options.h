#pragma once

#include "odbc/odbcfun.h"

#include <array>
#include <map>
#include <string>

class ODBC_ELEMENT;

// Options of one element's handle, remembering per code whether it was last set as an integer
// ('I') or a string ('S'); '.' when never set through this object.
class ODBC_ELEMENT_OPTIONS {
public:
    static constexpr int max_buffer_size = 256;

    virtual ~ODBC_ELEMENT_OPTIONS() = default;

    void attach(ODBC_ELEMENT& element);
    void from_integer(int code, SQLULEN value);
    void from_string(int code, const std::string& value);
    SQLULEN to_integer(int code);
    std::string to_string(int code);
    bool valid_option_code(int code) const { return min_code() <= code && code <= max_code(); }
    ODBC_ELEMENT* element() const { return element_; }
    // The cells of the last integer and string option written or read.
    SQLULEN int_buff() const { return int_buff_; }
    const std::array<char, max_buffer_size>& str_buff() const { return str_buff_; }
    char map(int code) const;
    // Takes every option either object has set, by the kind it was last set with here, else there.
    void copy(ODBC_ELEMENT_OPTIONS& other);
    // No option either object has set differs.
    bool is_equal(ODBC_ELEMENT_OPTIONS& other);

protected:
    virtual int min_code() const = 0;
    virtual int max_code() const = 0;
    virtual void set_option(SQLHANDLE handle, int code, SQLULEN value) = 0;
    virtual void get_option(SQLHANDLE handle, int code, SQLPOINTER value) = 0;
    virtual void preset_options() = 0;

    ODBC_ELEMENT* element_ = nullptr;

private:
    // The codes set through either object, each with the kind to compare or copy it as.
    std::map<int, char> set_codes(const ODBC_ELEMENT_OPTIONS& other) const;

    std::map<int, char> map_;
    SQLULEN int_buff_ = 0;
    std::array<char, max_buffer_size> str_buff_{};
};
