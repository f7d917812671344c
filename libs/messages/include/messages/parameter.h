#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Parameter;
// The parameters of a message, parameter 1 first; no parameters and a void list are the same.
using Parameters = std::vector<Parameter>;

// One parameter of a message or one item put to the output: a value of one of the kinds that
// have a printed form, an array of such values, or void.
class Parameter {
public:
    // Void.
    Parameter() = default;
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>)
    Parameter(Integer value) : value_(static_cast<long long>(value)) {}
    Parameter(bool value);
    Parameter(char value);
    Parameter(double value);
    Parameter(std::string value);
    // A null pointer is void.
    Parameter(const char* value);
    Parameter(Parameters items);

    bool is_void() const;

    // Integers in decimal, a character as itself, "True" or "False", a double in the shortest
    // form that reads back equal, a string as it is, "Void" for void; the items of an array are
    // printed the same way and joined by `separator`.
    std::string out(std::string_view separator = ", ") const;

private:
    std::variant<std::monostate, long long, char, bool, double, std::string, Parameters> value_;
};
