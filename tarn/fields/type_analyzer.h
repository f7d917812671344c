#pragma once

#include "fields/data_type_constants.h"
#include "fields/value.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class FIELDS;
class QUERY;

// Anything a statement may be handed as a value: a field value, an array of values, a field
// list or a sub-query. Lists and sub-queries are the caller's and must outlive the value.
using TarnAny = std::variant<Value, std::vector<Value>, std::vector<std::string>, std::vector<char>,
                              std::vector<bool>, std::vector<float>, std::vector<double>, std::vector<int>,
                              const FIELDS*, const QUERY*>;

// The value kind of a value or of an array of values. It remembers what it classified last, so
// the typed readers hand the value out as its kind right after.
class TYPE_ANALYZER {
public:
    // 1000 for null and for anything that is no field value nor a sub-query (1500); a blob gives
    // its own kind.
    int analyze(const TarnAny& v);
    // Remembers the list when it is one.
    bool is_fields(const TarnAny& v);

    const Value& value() const { return value_; }
    const QUERY* vquery() const { return vquery_; }
    const FIELDS* vfields() const { return vfields_; }
    // The remembered value as a kind; the kind's default (or none) when it holds another kind.
    std::optional<std::string> string_value() const { return held<std::string>(); }
    int integer_value() const { return held<int>().value_or(0); }
    float real_value() const { return held<float>().value_or(0.0f); }
    double double_value() const { return held<double>().value_or(0.0); }
    bool boolean_value() const { return held<bool>().value_or(false); }
    char character_value() const { return held<char>().value_or('\0'); }
    std::optional<Date> date_value() const { return held<Date>(); }
    std::optional<Time> time_value() const { return held<Time>(); }
    std::optional<DateTime> datetime_value() const { return held<DateTime>(); }
    std::shared_ptr<BLOB> blob_value() const { return held<std::shared_ptr<BLOB>>().value_or(nullptr); }

    static int analyze_array(const std::vector<Value>&) { return DATA_TYPE_CONSTANTS::array_any_type; }
    static int analyze_array(const std::vector<std::string>&) { return DATA_TYPE_CONSTANTS::array_string_type; }
    static int analyze_array(const std::vector<char>&) { return DATA_TYPE_CONSTANTS::array_character_type; }
    static int analyze_array(const std::vector<bool>&) { return DATA_TYPE_CONSTANTS::array_boolean_type; }
    static int analyze_array(const std::vector<float>&) { return DATA_TYPE_CONSTANTS::array_real_type; }
    static int analyze_array(const std::vector<double>&) { return DATA_TYPE_CONSTANTS::array_double_type; }
    static int analyze_array(const std::vector<int>&) { return DATA_TYPE_CONSTANTS::array_integer_type; }
    // 1000 for what is no array.
    static int analyze_array(const TarnAny& v);

private:
    template <class T>
    std::optional<T> held() const {
        const T* v = std::get_if<T>(&value_);
        return v ? std::optional<T>(*v) : std::nullopt;
    }

    Value value_;
    const QUERY* vquery_ = nullptr;
    const FIELDS* vfields_ = nullptr;
};
