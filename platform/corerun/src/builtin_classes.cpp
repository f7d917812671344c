/*
 * Registers the classes of the objects the runtime makes itself: strings, exceptions and arrays.
 * The string and exception classes are also kept in rt.builtins.
 */
#include "made_objects.hpp"
#include "runtime.hpp"

#include <corerun/array.hpp>
#include <corerun/class_builder.hpp>

#include <cstdint>
#include <string>
#include <typeinfo>

namespace corerun {

void register_builtin_classes(Runtime& rt) {
    rt.builtins.string = &detail::add_class("STRING", typeid(StringObject), nullptr);
    define<ExceptionObject>("EXCEPTION").attribute("message", [](const ExceptionObject& exception) {
        return exception.text;
    });
    // Must follow the define above, since class_of answers null for a type not yet registered.
    rt.builtins.exception = rt.registry.class_of(typeid(ExceptionObject));
    Array<std::int32_t>::define_class();
    Array<double>::define_class();
    Array<char>::define_class();
    Array<std::string>::define_class();
}

}  // namespace corerun
