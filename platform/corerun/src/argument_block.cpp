/*
 * Turns the arguments of one table call into Values, one per declared parameter and in declared
 * order. A jvalue block is indexed by position, while a variable argument list is consumed in
 * sequence; in both, the declared Kind alone decides how an argument is read. Strings, references
 * and pointers go through value_of_handle on either path.
 */
#include "argument_block.hpp"

#include "errors.hpp"
#include "value_conversion.hpp"

namespace corerun {
namespace {

Value read_slot(const jvalue& slot, Kind kind) {
    switch (kind) {
    case Kind::integer: return slot.i;
    case Kind::boolean: return slot.z != 0;
    // Only the low byte is kept: 0x0141 becomes 0x41.
    case Kind::character: return static_cast<char>(slot.c & 0xFF);
    // A real is taken from the double member and narrowed, matching the promoted form it has in a
    // variable argument list.
    case Kind::real: return static_cast<float>(slot.d);
    case Kind::double_precision: return slot.d;
    default: return value_of_handle(slot.l, kind);
    }
}

// Owns its copy of the list, so the caller's list is left as it was even when a read fails.
class ArgumentList {
public:
    explicit ArgumentList(va_list list) { va_copy(list_, list); }
    ~ArgumentList() { va_end(list_); }
    // Every va_copy needs exactly one va_end, which a copied object would break.
    ArgumentList(const ArgumentList&) = delete;
    ArgumentList& operator=(const ArgumentList&) = delete;

    // Integral arguments narrower than int arrive promoted to int, float ones as double.
    Value next(Kind kind) {
        // va_arg must name the promoted type, as asking for float or jboolean would be undefined
        // behaviour.
        switch (kind) {
        case Kind::integer: return static_cast<std::int32_t>(va_arg(list_, int));
        case Kind::boolean: return va_arg(list_, int) != 0;
        case Kind::character: return static_cast<char>(va_arg(list_, int) & 0xFF);
        case Kind::real: return static_cast<float>(va_arg(list_, double));
        case Kind::double_precision: return va_arg(list_, double);
        default: return value_of_handle(va_arg(list_, jobject), kind);
        }
    }

private:
    va_list list_;
};

}  // namespace

std::vector<Value> read_arguments(const Routine& routine, const jvalue* block) {
    const auto& kinds = routine.definition.parameters;
    // A null block is accepted for a routine without parameters, since the loop then never reads
    // it.
    if (block == nullptr && !kinds.empty()) throw TableError("no argument block");
    std::vector<Value> arguments;
    arguments.reserve(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        arguments.push_back(read_slot(block[i], kinds[i]));
    return arguments;
}

std::vector<Value> read_arguments(const Routine& routine, va_list list) {
    ArgumentList arguments_list(list);
    std::vector<Value> arguments;
    arguments.reserve(routine.definition.parameters.size());
    for (Kind kind : routine.definition.parameters) arguments.push_back(arguments_list.next(kind));
    return arguments;
}

}  // namespace corerun
