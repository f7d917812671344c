/*
 * Translates between the jobject values that callers pass around and the entries, classes and
 * objects behind them. A handle is a plain number in pointer form and is never dereferenced:
 * handle_id checks its range, resolve finds its entry, and the stricter lookups build on resolve.
 * Objects made here are owned by the handle table.
 */
#include "object_access.hpp"

#include "errors.hpp"
#include "made_objects.hpp"
#include "runtime.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace corerun {

jobject to_jobject(jint id) { return reinterpret_cast<jobject>(static_cast<std::uintptr_t>(id)); }

// The range is checked before narrowing, so 2147483648 is refused instead of turning into a
// negative id. Null passes as 0, and callers that need a real handle must reject it themselves, as
// resolve does.
jint handle_id(jobject handle) {
    const auto number = reinterpret_cast<std::uintptr_t>(handle);
    if (number > static_cast<std::uintptr_t>(std::numeric_limits<jint>::max()))
        throw TableError("no handle: " + std::to_string(number));
    return static_cast<jint>(number);
}

Entry& resolve(jobject handle) {
    const jint id = handle_id(handle);
    if (id == 0) throw TableError("null handle");
    Runtime& rt = runtime();
    if (Entry* entry = rt.handles.find(id)) return *entry;
    // An id that was given out once but has no entry now belongs to an object that is gone, which
    // is told apart from a number that was never a handle.
    if (rt.handles.was_issued(id)) throw StaleHandle(id);
    throw TableError("no handle: " + std::to_string(id));
}

Entry& resolve_object(jobject handle) {
    Entry& entry = resolve(handle);
    if (entry.as_class != nullptr)
        throw TableError("handle " + std::to_string(handle_id(handle)) + " is the class " +
                         entry.as_class->name() + ", not an object");
    return entry;
}

const HostClass& resolve_class(jclass handle) {
    const Entry& entry = resolve(handle);
    if (entry.as_class == nullptr)
        throw TableError("handle " + std::to_string(handle_id(handle)) + " is a " +
                         entry.object_class->name() + " object, not a class");
    return *entry.as_class;
}

jobject handle_for(Object* object) { return object == nullptr ? nullptr : handle_of(*object); }

jobject make_local(std::unique_ptr<Object> object, const HostClass& object_class) {
    HandleTable& handles = runtime().handles;
    const jint id = handles.adopt(std::move(object), object_class);
    handles.add_local(id);
    return to_jobject(id);
}

jobject make_string(std::string text) {
    return make_local(std::make_unique<StringObject>(std::move(text)), *runtime().builtins.string);
}

// The class check is what makes the static_cast valid. The result refers to the object's own text,
// not to a copy, so it must not be used after the object is gone.
const std::string& string_text(jobject handle) {
    const Entry& entry = resolve_object(handle);
    if (entry.object_class != runtime().builtins.string)
        throw TableError("handle " + std::to_string(handle_id(handle)) + " is a " +
                         entry.object_class->name() + " object, not a STRING");
    return static_cast<const StringObject&>(*entry.object).text;
}

}  // namespace corerun
