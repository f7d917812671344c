#include "stobject.h"

#include <string>

#include "failures.h"
#include "registrations.h"

namespace loomstore {

stobject::~stobject() { forget_registered_item(this); }

mexception repeated_sign(int32_t sign) {
    return mexception(mexception::BadSignature, sign,
                      "the sign " + std::to_string(sign) + " stands twice in one sorted container");
}

stobject* compound_stobject::WalkPath(const int32_t* signs, int32_t depth, int32_t index) const {
    if (!signs || depth < 1 || index < 1 || index > depth) return nullptr;
    stobject* child = ChildBySign(signs[index - 1]);
    if (!child || index == depth) return child;
    if (!child->IsContainer()) return nullptr;
    return static_cast<compound_stobject*>(child)->WalkPath(signs, depth, index + 1);
}

void compound_stobject::CloneChildrenInto(compound_stobject& copy, ItemPool* pool) const {
    for (int32_t position = FirstPosition(); position; position = NextPosition(position))
        copy.AddChild(ItemAt(position)->CloneIn(pool));
}

}  // namespace loomstore
