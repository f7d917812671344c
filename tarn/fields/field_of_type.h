#pragma once

#include "fields/data_type_constants.h"
#include "fields/field.h"
#include "odbc/tarn_error_handler.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

// The value kind whose values a typed field holds as G.
template <class G>
inline constexpr int kind_of_values = DATA_TYPE_CONSTANTS::unknown_type;
template <>
inline constexpr int kind_of_values<bool> = DATA_TYPE_CONSTANTS::boolean_type;
template <>
inline constexpr int kind_of_values<char> = DATA_TYPE_CONSTANTS::character_type;
template <>
inline constexpr int kind_of_values<int> = DATA_TYPE_CONSTANTS::integer_type;
template <>
inline constexpr int kind_of_values<float> = DATA_TYPE_CONSTANTS::real_type;
template <>
inline constexpr int kind_of_values<double> = DATA_TYPE_CONSTANTS::double_type;
template <>
inline constexpr int kind_of_values<Date> = DATA_TYPE_CONSTANTS::date_type;
template <>
inline constexpr int kind_of_values<Time> = DATA_TYPE_CONSTANTS::time_type;
template <>
inline constexpr int kind_of_values<DateTime> = DATA_TYPE_CONSTANTS::datetime_type;
template <>
inline constexpr int kind_of_values<std::string> = DATA_TYPE_CONSTANTS::string_type;

// A typed field: its description is expanded and of the kind whose values are Gs (a blob field
// takes any of the three long kinds).
template <class G>
class FIELD_OF_TYPE : public FIELD {
public:
    // Failure 5 naming `make` for a flat description or one of another kind.
    explicit FIELD_OF_TYPE(std::shared_ptr<FIELD_ATTRIBUTES> attributes) : FIELD(std::move(attributes)) {
        if (!this->attributes().is_expanded() || !holds_kind(type())) {
            TARN_ERROR_HANDLER::fail(typed_class_name(own_kind), "make", std::nullopt, 5);
        }
    }

    std::unique_ptr<FIELD> duplicate() const override { return std::make_unique<FIELD_OF_TYPE>(*this); }
    // The value as the field holds it; none while it is null.
    std::optional<G> value() const {
        const G* held = std::get_if<G>(&cell());
        return held ? std::optional<G>(*held) : std::nullopt;
    }

private:
    static constexpr int own_kind =
        std::is_same_v<G, std::shared_ptr<BLOB>> ? DATA_TYPE_CONSTANTS::blob_binary_type : kind_of_values<G>;

    static bool holds_kind(int kind) {
        if constexpr (std::is_same_v<G, std::shared_ptr<BLOB>>) return DATA_TYPE_CONSTANTS::is_blob_type(kind);
        else return kind == kind_of_values<G>;
    }
};

using BOOLEAN_FIELD = FIELD_OF_TYPE<bool>;
using CHARACTER_FIELD = FIELD_OF_TYPE<char>;
using INTEGER_FIELD = FIELD_OF_TYPE<int>;
using REAL_FIELD = FIELD_OF_TYPE<float>;
using DOUBLE_FIELD = FIELD_OF_TYPE<double>;
using STRING_FIELD = FIELD_OF_TYPE<std::string>;
using DATE_FIELD = FIELD_OF_TYPE<Date>;
using TIME_FIELD = FIELD_OF_TYPE<Time>;
using DATETIME_FIELD = FIELD_OF_TYPE<DateTime>;
