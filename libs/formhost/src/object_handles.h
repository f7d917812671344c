#pragma once

#include <corerun/corerun.hpp>

#include <jni.h>

namespace formhost {

// The object's handle for the runtime; null for void.
inline jobject handle_or_null(corerun::Object* object) {
    return object != nullptr ? corerun::handle_of(*object) : nullptr;
}

}  // namespace formhost
