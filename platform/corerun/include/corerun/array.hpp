#pragma once

#include <corerun/class_builder.hpp>
#include <corerun/detail/value.hpp>
#include <corerun/object.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace corerun {

namespace detail {

// What the table needs of every array, whatever its items.
class ArrayBase : public Object {
public:
    std::int32_t lower() const { return lower_; }
    void set_lower(std::int32_t lower) { lower_ = lower; }
    virtual std::int32_t count() const = 0;
    // The item at a 0-based position, as the table hands it out.
    virtual Value item_at(std::int32_t position) const = 0;
    // Array classes are registered when the first array of their kind needs a handle.
    virtual void register_class() const = 0;

protected:
    explicit ArrayBase(std::int32_t lower) : lower_(lower) {}

private:
    std::int32_t lower_;
};

template <typename E>
std::string array_class_name() {
    if constexpr (std::is_same_v<E, std::int32_t>)
        return "ARRAY[_INTEGER]";
    else if constexpr (std::is_same_v<E, double>)
        return "ARRAY[_DOUBLE]";
    else if constexpr (std::is_same_v<E, char>)
        return "ARRAY[_CHARACTER]";
    else if constexpr (std::is_same_v<E, std::string>)
        return "ARRAY[STRING]";
    else
        return "ARRAY[" + class_name_of(typeid(std::remove_pointer_t<E>)) + "]";
}

}  // namespace detail

// An Eiffel array: count items indexed from lower. Items are std::int32_t (ARRAY[_INTEGER]),
// double (ARRAY[_DOUBLE]), char (ARRAY[_CHARACTER], the table's byte arrays), std::string
// (ARRAY[STRING]) or pointers to objects of a registered class U (ARRAY[U's name]).
template <typename E>
class Array final : public detail::ArrayBase {
    static_assert(std::is_same_v<E, std::int32_t> || std::is_same_v<E, double> ||
                      std::is_same_v<E, char> || std::is_same_v<E, std::string> ||
                      (std::is_pointer_v<E> && std::is_base_of_v<Object, std::remove_pointer_t<E>>),
                  "array items are std::int32_t, double, char, std::string or object pointers");

public:
    Array() : ArrayBase(1) {}
    Array(std::int32_t lower, std::vector<E> items) : ArrayBase(lower), items_(std::move(items)) {}

    std::int32_t count() const override { return static_cast<std::int32_t>(items_.size()); }
    std::vector<E>& items() { return items_; }
    const std::vector<E>& items() const { return items_; }

    // Makes the array hold exactly the count values, from index 1.
    void from_c(const E* values, std::int32_t count) requires std::is_same_v<E, std::int32_t> {
        if (count < 0) throw std::invalid_argument("negative count");
        if (values == nullptr && count > 0) throw std::invalid_argument("no values");
        items_.assign(values, values + count);
        set_lower(1);
    }

    detail::Value item_at(std::int32_t position) const override {
        return detail::to_value(items_.at(static_cast<std::size_t>(position)));
    }

    void register_class() const override { define_class(); }

    static void define_class() {
        if (detail::has_class(typeid(Array))) return;
        auto builder = define<Array>(detail::array_class_name<E>());
        builder.attribute("lower", [](const Array& array) { return array.lower(); });
        builder.attribute("count", [](const Array& array) { return array.count(); });
        if constexpr (std::is_same_v<E, std::int32_t>) builder.routine("from_c", &Array::from_c);
    }

private:
    std::vector<E> items_;
};

}  // namespace corerun
