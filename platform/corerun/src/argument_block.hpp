#pragma once

#include "host_class.hpp"

#include <corerun/detail/value.hpp>

#include <jni.h>

#include <cstdarg>
#include <vector>

namespace corerun {

// The arguments of a call, read by the routine's declared parameter kinds: from the jvalue
// block of the A forms (.i, .z, the low byte of .c, .d, handles and pointers in .l) or from
// the variable arguments of the V and variadic forms.
std::vector<detail::Value> read_arguments(const Routine& routine, const jvalue* block);
std::vector<detail::Value> read_arguments(const Routine& routine, va_list list);

}  // namespace corerun
