#pragma once

#include "host_class.hpp"

#include <corerun/object.hpp>

#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace corerun {

// What a handle stands for. Program objects belong to the program; objects the table makes
// (strings, arrays, exceptions) belong to the entry and live while a local reference (in some
// frame), a global reference or the pending-exception slot holds them.
struct Entry {
    Object* object = nullptr;                 // null for a class
    const HostClass* object_class = nullptr;  // the object's dynamic class
    const HostClass* as_class = nullptr;      // set when the handle names a class
    std::unique_ptr<Object> made;
    std::int32_t globals = 0;
    std::int32_t locals = 0;
    bool pinned = false;
};

// "CUSTOMER (handle 5)", or "class CUSTOMER (handle 2)", for reports.
std::string described(jint id, const Entry& entry);

// Handles are issued in increasing order and never reused, so a handle that was issued and has
// no entry belongs to an object that is gone.
class HandleTable {
public:
    HandleTable();

    // std::length_error when all handles below 2^31 are used up.
    jint issue();
    void add_class(jint id, const HostClass& host_class);
    jint add_program_object(Object& object, const HostClass& object_class);
    // The new object is held by nothing yet: the caller adds a reference or pins it.
    jint adopt(std::unique_ptr<Object> object, const HostClass& object_class);

    Entry* find(jint id);
    bool was_issued(jint id) const { return id > 0 && id < next_; }

    // A program object is being destroyed; strict mode reports it when still referenced.
    void forget(jint id);

    void add_local(jint id);
    // False when no frame holds a local reference to the object.
    bool remove_local(jint id);
    void push_frame();
    // Releases the innermost frame's references, after giving carried (0: none) a reference in
    // the frame below. False when only the base frame is left.
    bool pop_frame(jint carried);

    // Destroys a made object that nothing holds any more.
    void release_if_unused(jint id);

    // Handles with global references, in increasing order.
    std::vector<jint> globally_held() const;

private:
    std::unordered_map<jint, Entry> entries_;
    std::vector<std::vector<jint>> frames_;
    jint next_ = 1;
};

}  // namespace corerun
