/*
 * Stores a parameter as one alternative of a variant and prints it by visiting that variant with
 * Printer. For an array, Printer calls out on each item, so nesting is handled by recursion.
 */
#include "messages/parameter.h"

#include "shortest_text.h"

#include <utility>

namespace {

struct Printer {
    std::string_view separator;

    std::string operator()(std::monostate) const { return "Void"; }
    std::string operator()(long long value) const { return std::to_string(value); }
    std::string operator()(char value) const { return std::string(1, value); }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(double value) const { return shortest_text(value); }
    std::string operator()(const std::string& value) const { return value; }
    // Nested arrays get no brackets: 1 followed by the array 2, 3 prints as "1, 2, 3". An empty
    // array prints as an empty string, not as "Void".
    std::string operator()(const Parameters& items) const {
        std::string joined;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) joined += separator;
            joined += items[i].out(separator);
        }
        return joined;
    }
};

}  // namespace

Parameter::Parameter(bool value) : value_(value) {}

Parameter::Parameter(char value) : value_(value) {}

Parameter::Parameter(double value) : value_(value) {}

Parameter::Parameter(std::string value) : value_(std::move(value)) {}

Parameter::Parameter(const char* value) {
    // A std::string must not be built from a null pointer; skipping the assignment leaves the
    // variant at void.
    if (value) value_ = std::string(value);
}

Parameter::Parameter(Parameters items) : value_(std::move(items)) {}

bool Parameter::is_void() const {
    return std::holds_alternative<std::monostate>(value_);
}

std::string Parameter::out(std::string_view separator) const {
    return std::visit(Printer{separator}, value_);
}
