#pragma once

#include "fields/value.h"

#include <vector>

// The value kind of a value or of an array of values.
class TYPE_ANALYZER {
public:
    // 1000 for null; a blob gives its own kind.
    static int analyze(const Value& v);

    static int analyze_array(const std::vector<Value>&) { return DATA_TYPE_CONSTANTS::array_any_type; }
    static int analyze_array(const std::vector<std::string>&) { return DATA_TYPE_CONSTANTS::array_string_type; }
    static int analyze_array(const std::vector<char>&) { return DATA_TYPE_CONSTANTS::array_character_type; }
    static int analyze_array(const std::vector<bool>&) { return DATA_TYPE_CONSTANTS::array_boolean_type; }
    static int analyze_array(const std::vector<float>&) { return DATA_TYPE_CONSTANTS::array_real_type; }
    static int analyze_array(const std::vector<double>&) { return DATA_TYPE_CONSTANTS::array_double_type; }
    static int analyze_array(const std::vector<int>&) { return DATA_TYPE_CONSTANTS::array_integer_type; }
};
