#pragma once

#include "handle_table.hpp"

#include <corerun/object.hpp>

#include <jni.h>

#include <memory>
#include <string>

namespace corerun {

namespace detail {
struct ObjectAccess {
    static jint handle(const Object& object) { return object.handle_; }
    static void set_handle(Object& object, jint id) { object.handle_ = id; }
};
}  // namespace detail

// Handles travel as jobject values; only 1 .. 2^31 - 1 are handles.
jobject to_jobject(jint id);
// TableError for a value that is no handle.
jint handle_id(jobject handle);

// The live entry of a non-null handle: TableError for null, StaleHandle for a handle whose
// object is gone.
Entry& resolve(jobject handle);
// As resolve, for a handle that must stand for an object (not a class).
Entry& resolve_object(jobject handle);
const HostClass& resolve_class(jclass handle);

// The handle of a program or table-made object; null for null.
jobject handle_for(Object* object);
// Hands a table-made object to the innermost frame.
jobject make_local(std::unique_ptr<Object> object, const HostClass& object_class);
// A new string of the innermost frame.
jobject make_string(std::string text);
// TableError when the handle is no string.
const std::string& string_text(jobject handle);

}  // namespace corerun
