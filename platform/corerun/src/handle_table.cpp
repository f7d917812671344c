/*
 * Maps handles to classes, program objects and made objects, and counts the references that keep
 * made objects alive. Each id in a frame stands for one count in its entry's locals, so the two
 * must change together. Whenever a local goes, release_if_unused decides whether the made object
 * goes too; program objects leave through forget instead.
 */
#include "handle_table.hpp"

#include "object_access.hpp"
#include "strict_mode.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace corerun {

std::string described(jint id, const Entry& entry) {
    const std::string name =
        entry.as_class != nullptr ? "class " + entry.as_class->name() : entry.object_class->name();
    return name + " (handle " + std::to_string(id) + ")";
}

HandleTable::HandleTable() : frames_(1) {}

jint HandleTable::issue() {
    // Tested before the increment, which would otherwise overflow; the last handle issued is
    // 2147483646.
    if (next_ == std::numeric_limits<jint>::max())
        throw std::length_error("all handles are used up");
    return next_++;
}

void HandleTable::add_class(jint id, const HostClass& host_class) {
    entries_[id].as_class = &host_class;
}

jint HandleTable::add_program_object(Object& object, const HostClass& object_class) {
    const jint id = issue();
    Entry& entry = entries_[id];
    entry.object = &object;
    entry.object_class = &object_class;
    return id;
}

jint HandleTable::adopt(std::unique_ptr<Object> object, const HostClass& object_class) {
    const jint id = issue();
    // The handle and the raw pointer are taken before the move below, which leaves object null.
    detail::ObjectAccess::set_handle(*object, id);
    Entry& entry = entries_[id];
    entry.object = object.get();
    entry.object_class = &object_class;
    entry.made = std::move(object);
    return id;
}

Entry* HandleTable::find(jint id) {
    auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
}

void HandleTable::forget(jint id) {
    auto found = entries_.find(id);
    if (found == entries_.end()) return;
    const Entry& entry = found->second;
    // The references do not keep the entry: the program is destroying the object anyway, so
    // handles still held turn stale.
    if (entry.globals > 0)
        report(described(id, entry) + " destroyed while " + std::to_string(entry.globals) +
               " global reference(s) hold it");
    entries_.erase(found);
}

void HandleTable::add_local(jint id) {
    Entry* entry = find(id);
    if (entry == nullptr || !entry->made) return;
    frames_.back().push_back(id);
    ++entry->locals;
}

bool HandleTable::remove_local(jint id) {
    // Searches from the innermost frame outwards and removes one reference per call, so an object
    // referenced twice stays alive after the first.
    for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
        auto held = std::find(frame->rbegin(), frame->rend(), id);
        if (held == frame->rend()) continue;
        // The base of a reverse iterator lies one past its element. With ids 4, 7, 9 and held at
        // 7, held.base() is at 9 and std::next(held).base() at 7, the one to erase.
        frame->erase(std::next(held).base());
        --find(id)->locals;
        release_if_unused(id);
        return true;
    }
    return false;
}

void HandleTable::push_frame() { frames_.emplace_back(); }

bool HandleTable::pop_frame(jint carried) {
    if (frames_.size() == 1) return false;
    // The new reference comes before the release below. An object with one local goes from 1 to 2
    // and back to 1; in the other order it would reach 0 and be destroyed.
    if (Entry* entry = find(carried); entry != nullptr && entry->made) {
        frames_[frames_.size() - 2].push_back(carried);
        ++entry->locals;
    }
    // Taken off the stack first, so a destructor run by the releases below does not meet a
    // half-released frame.
    const std::vector<jint> frame = std::move(frames_.back());
    frames_.pop_back();
    for (jint id : frame) {
        --find(id)->locals;
        release_if_unused(id);
    }
    return true;
}

void HandleTable::release_if_unused(jint id) {
    auto found = entries_.find(id);
    if (found == entries_.end()) return;
    const Entry& entry = found->second;
    if (!entry.made || entry.locals > 0 || entry.globals > 0 || entry.pinned) return;
    // The entry goes first, so the object's destructor finds nothing left to forget.
    std::unique_ptr<Object> object = std::move(found->second.made);
    entries_.erase(found);
}

std::vector<jint> HandleTable::globally_held() const {
    std::vector<jint> held;
    for (const auto& [id, entry] : entries_)
        if (entry.globals > 0) held.push_back(id);
    // The map has no order of its own, so the sort provides the increasing one.
    std::sort(held.begin(), held.end());
    return held;
}

}  // namespace corerun
