#pragma once

#include <jni.h>

namespace corerun {

namespace detail {
struct ObjectAccess;
}

// Base of every object the table reaches. An object keeps its handle for its whole life; once
// it is destroyed the handle is stale, and no other object ever gets that handle.
class Object {
public:
    Object() = default;
    // A copy is another object, so it gets a handle of its own.
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

private:
    friend struct detail::ObjectAccess;
    jint handle_ = 0;
};

// The object's handle, assigned on first use: positive, below 2^31, so a jint holds it. The
// object's dynamic class must be registered. The handle stays the program's: handing it to the
// table gives the table no ownership.
jobject handle_of(Object& object);

}  // namespace corerun
