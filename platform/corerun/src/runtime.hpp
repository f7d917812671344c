#pragma once

#include "handle_table.hpp"
#include "host_class.hpp"
#include "leases.hpp"
#include "pending_exception.hpp"
#include "registry.hpp"

#include <corerun/corerun.hpp>

#include <jni.h>

namespace corerun {

struct BuiltinClasses {
    const HostClass* string = nullptr;
    const HostClass* exception = nullptr;
};

// The state behind the one table of the process. One thread uses it; nothing locks.
struct Runtime {
    HandleTable handles;
    Registry registry;
    BuiltinClasses builtins;
    PendingException exception;
    Leases<char> utf8_chars;
    Leases<jchar> utf16_chars;
    Leases<jint> int_elements;
    Leases<jdouble> double_elements;
    OutOfMemoryEnd out_of_memory_end = nullptr;
};

Runtime& runtime();

// STRING, EXCEPTION and the arrays of basic items.
void register_builtin_classes(Runtime& rt);

}  // namespace corerun
