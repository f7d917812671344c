/*
 * Defines the variant that carries a feature's value between the table and C++ code, with the
 * conversions both ways. Declared maps a C++ type to a Kind at compile time, and to_value and
 * from_value use that Kind as the variant index. A new kind therefore needs an enumerator, an
 * alternative at the same position and a Declared specialization.
 */
#pragma once

#include <corerun/object.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

namespace corerun::detail {

// The kinds a feature declares. The order is that of Value's alternatives.
enum class Kind : std::uint8_t {
    // Each enumerator is cast to a variant index: integer is 1 and std::int32_t is alternative 1.
    // Changing the order of one list alone would make the conversions use the wrong alternative.
    none,
    integer,
    boolean,
    character,
    real,
    double_precision,
    string,
    reference,
    pointer,
};

// A feature's value between the table and the program's getters, setters and routines.
using Value = std::variant<std::monostate, std::int32_t, bool, char, float, double, std::string,
                           Object*, const void*>;

std::string kind_name(Kind kind);

[[noreturn]] void throw_not_conforming(const Object& object, const std::type_info& wanted);

// The kind a C++ type declares; only these types cross the table.
template <typename T>
struct Declared {
    // The condition depends on T, so it fails only when an unsupported type is actually used.
    static_assert(sizeof(T) == 0,
                  "features use void, std::int32_t, bool, char, float, double, std::string, "
                  "pointers to corerun::Object types, or const std::int32_t*/const double* "
                  "parameters");
};
template <> struct Declared<void> { static constexpr Kind kind = Kind::none; };
template <> struct Declared<std::int32_t> { static constexpr Kind kind = Kind::integer; };
template <> struct Declared<bool> { static constexpr Kind kind = Kind::boolean; };
template <> struct Declared<char> { static constexpr Kind kind = Kind::character; };
template <> struct Declared<float> { static constexpr Kind kind = Kind::real; };
template <> struct Declared<double> { static constexpr Kind kind = Kind::double_precision; };
template <> struct Declared<std::string> { static constexpr Kind kind = Kind::string; };
template <> struct Declared<const std::int32_t*> { static constexpr Kind kind = Kind::pointer; };
template <> struct Declared<const double*> { static constexpr Kind kind = Kind::pointer; };
// T must be a complete type here, or its derivation from Object cannot be tested.
template <typename T>
    requires std::is_base_of_v<Object, T>
struct Declared<T*> {
    static constexpr Kind kind = Kind::reference;
};

template <typename T>
inline constexpr Kind kind_of = Declared<std::remove_cvref_t<T>>::kind;

template <typename T>
Value to_value(T&& value) {
    using Plain = std::remove_cvref_t<T>;
    // Choosing by index rules out conversions between alternatives: a char goes in as alternative
    // 3, never as an integer.
    constexpr auto index = static_cast<std::size_t>(Declared<Plain>::kind);
    if constexpr (Declared<Plain>::kind == Kind::reference)
        return Value(std::in_place_index<index>, static_cast<Object*>(value));
    else
        return Value(std::in_place_index<index>, std::forward<T>(value));
}

// The table hands over values of the declared kind only; a reference must still conform.
template <typename T>
T from_value(Value& value) {
    // std::get throws std::bad_variant_access when the value holds another alternative.
    constexpr auto index = static_cast<std::size_t>(Declared<T>::kind);
    if constexpr (Declared<T>::kind == Kind::reference) {
        Object* object = std::get<index>(value);
        // A null reference conforms to every class, so it passes without a type check.
        if (object == nullptr) return nullptr;
        using Target = std::remove_pointer_t<T>;
        if (auto* target = dynamic_cast<Target*>(object)) return target;
        throw_not_conforming(*object, typeid(Target));
    } else if constexpr (Declared<T>::kind == Kind::pointer) {
        // The variant keeps only a const void*, so T alone says what the pointer points to.
        return static_cast<T>(std::get<index>(value));
    } else {
        // A string is moved out, so the caller must not rely on the Value's text afterwards.
        return std::move(std::get<index>(value));
    }
}

}  // namespace corerun::detail
