/*
 * Holds what items of every kind share: leaving the handle and registration lists on destruction,
 * and walking, copying and destroying trees of containers. Copying and destroying work from a list
 * of containers still to do, and reach each container's children through its virtual methods.
 */
#include "stobject.h"

#include <memory>
#include <string>
#include <utility>

#include "failures.h"
#include "handles.h"
#include "registrations.h"

namespace loomstore {

stobject::~stobject() {
    // The flag spares items without a handle the search; the registrations are asked for every
    // item.
    if (has_handle) handles::forget(HandleKind::Item, this);
    forget_registered_item(this);
}

mexception repeated_sign(int32_t sign) {
    return mexception(mexception::BadSignature, sign,
                      "the sign " + std::to_string(sign) + " stands twice in one sorted container");
}

// The index counts from 1 and says where in the path to start: with signs 7, 8, 9, depth 3 and
// index 2, this container is searched for 8 and the child found for 9. A value met before the last
// sign gives null.
stobject* compound_stobject::WalkPath(const int32_t* signs, int32_t depth, int32_t index) const {
    if (!signs || depth < 1 || index < 1 || index > depth) return nullptr;
    const compound_stobject* container = this;
    for (;; ++index) {
        stobject* child = container->ChildBySign(signs[index - 1]);
        if (!child || index == depth) return child;
        if (!child->IsContainer()) return nullptr;
        container = static_cast<const compound_stobject*>(child);
    }
}

stobject* compound_stobject::CloneTree(ItemPool* pool) const {
    // Readers make every container as a copy of an empty prototype.
    if (Count() == 0) return EmptyCopyIn(pool);
    std::unique_ptr<compound_stobject> copy(EmptyCopyIn(pool));
    std::vector<std::pair<const compound_stobject*, compound_stobject*>> pending{{this, copy.get()}};
    while (!pending.empty()) {
        const auto [source, target] = pending.back();
        pending.pop_back();
        for (int32_t position = source->FirstPosition(); position; position = source->NextPosition(position)) {
            const stobject* child = source->ItemAt(position);
            const auto* inner = child->IsContainer() ? static_cast<const compound_stobject*>(child) : nullptr;
            // An inner container is copied empty and filled when its pair comes up; calling
            // CloneIn on it would recurse.
            std::unique_ptr<stobject> child_copy(inner ? inner->EmptyCopyIn(pool) : child->CloneIn(pool));
            target->AddChild(child_copy.get());
            if (inner) pending.emplace_back(inner, static_cast<compound_stobject*>(child_copy.get()));
            child_copy.release();
        }
    }
    return copy.release();
}

void compound_stobject::DestroyChildren() {
    if (Count() == 0) return;
    std::vector<compound_stobject*> doomed;
    DropChildren(doomed);
    while (!doomed.empty()) {
        compound_stobject* container = doomed.back();
        doomed.pop_back();
        // Emptying the container first keeps its destructor from recursing: DestroyChildren then
        // finds a count of 0 and returns.
        container->DropChildren(doomed);
        delete container;
    }
}

}  // namespace loomstore
