#include "fields/type_analyzer.h"

#include <type_traits>

int TYPE_ANALYZER::analyze(const Value& v) {
    using K = DATA_TYPE_CONSTANTS;
    return std::visit(
        [](const auto& x) -> int {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) return K::boolean_type;
            else if constexpr (std::is_same_v<T, char>) return K::character_type;
            else if constexpr (std::is_same_v<T, int>) return K::integer_type;
            else if constexpr (std::is_same_v<T, float>) return K::real_type;
            else if constexpr (std::is_same_v<T, double>) return K::double_type;
            else if constexpr (std::is_same_v<T, std::string>) return K::string_type;
            else if constexpr (std::is_same_v<T, Date>) return K::date_type;
            else if constexpr (std::is_same_v<T, Time>) return K::time_type;
            else if constexpr (std::is_same_v<T, DateTime>) return K::datetime_type;
            else if constexpr (std::is_same_v<T, std::shared_ptr<BLOB>>) return x ? x->type() : K::unknown_type;
            else return K::unknown_type;
        },
        v);
}
