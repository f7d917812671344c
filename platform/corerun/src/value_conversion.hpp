#pragma once

#include <corerun/detail/value.hpp>

#include <jni.h>

namespace corerun {

using detail::Kind;
using detail::Value;

// A feature's value handed out through the J form of a Get...Field or Call...Method function:
// the Int form gives integers, 0/1, character codes and handles; the Boolean form 1 for any
// non-zero; the Object form handles; the other forms convert numbers. A procedure gives 0.
template <typename J>
J to_jni(Value value);

// A J handed in by a Set...Field function, as a value of the attribute's declared kind. The
// Int and Object forms carry handles for STRING and reference attributes (0: empty, void).
template <typename J>
Value from_jni(J value, Kind declared);

// A string, reference or pointer handed in as a handle.
Value value_of_handle(jobject handle, Kind declared);

}  // namespace corerun
