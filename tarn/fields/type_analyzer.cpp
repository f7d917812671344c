/*
 * Finds the kind code of a value, an array or a sub-query from the alternative its variant holds.
 * `analyze` also keeps the value or sub-query, and `is_fields` the list, for the class's readers
 * to hand out afterwards. `analyze_array` keeps nothing and looks only at the element type, so an
 * empty array has a kind too.
 */
#include "fields/type_analyzer.h"

#include <type_traits>

namespace {

using K = DATA_TYPE_CONSTANTS;

// Types are matched exactly, so bool, char and int stay apart. A null blob pointer gives 1000.
int kind_of(const Value& v) {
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

}  // namespace

int TYPE_ANALYZER::analyze(const TarnAny& v) {
    if (const Value* value = std::get_if<Value>(&v)) {
        value_ = *value;
        return kind_of(*value);
    }
    // Drops the earlier value, so the typed readers do not hand it out for a sub-query or list.
    // `vquery_` changes only for a non-null sub-query, so read it only after kind 1500.
    value_ = Value{};
    const QUERY* const* query = std::get_if<const QUERY*>(&v);
    if (!query || !*query) return K::unknown_type;
    vquery_ = *query;
    return K::query_type;
}

bool TYPE_ANALYZER::is_fields(const TarnAny& v) {
    const FIELDS* const* fields = std::get_if<const FIELDS*>(&v);
    // A null list counts as none, and an earlier list then stays in `vfields_`.
    if (!fields || !*fields) return false;
    vfields_ = *fields;
    return true;
}

int TYPE_ANALYZER::analyze_array(const TarnAny& v) {
    return std::visit(
        [](const auto& x) -> int {
            // Only the vectors: anything else would come back here through the conversion.
            if constexpr (requires { x.begin(); }) return analyze_array(x);
            else return K::unknown_type;
        },
        v);
}
