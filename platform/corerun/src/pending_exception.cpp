/*
 * Holds the exception object in the handle table by pinning its entry, and keeps a copy of its
 * text for messages.
 */
#include "pending_exception.hpp"

#include "made_objects.hpp"
#include "object_access.hpp"
#include "runtime.hpp"

#include <memory>
#include <utility>

namespace corerun {

void PendingException::raise(std::string text) {
    clear();
    Runtime& rt = runtime();
    id_ = rt.handles.adopt(std::make_unique<ExceptionObject>(text), *rt.builtins.exception);
    rt.handles.find(id_)->pinned = true;
    text_ = std::move(text);
}

jobject PendingException::occurred() {
    if (!pending()) return nullptr;
    runtime().handles.add_local(id_);
    return to_jobject(id_);
}

void PendingException::clear() {
    if (!pending()) return;
    HandleTable& handles = runtime().handles;
    // The pin goes before the release check, so that the slot's own hold no longer counts; a local
    // reference handed out by occurred may still count.
    handles.find(id_)->pinned = false;
    handles.release_if_unused(id_);
    id_ = 0;
    text_.clear();
}

}  // namespace corerun
