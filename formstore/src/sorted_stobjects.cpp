#include "sorted_stobjects.h"

#include "assertion.h"

namespace loomstore {

sorted_stobjects::~sorted_stobjects() { children.DeleteAll(); }

stobject* sorted_stobjects::Clone() const {
    auto* copy = new sorted_stobjects;
    SetSignOf(copy, Sign());
    CloneChildrenInto(*copy);
    return copy;
}

void sorted_stobjects::AddChild(stobject* child) {
    VL_ASSERT(child && !child->Owner(), "new_child", "loomstore");
    children.Add(child);
    Adopt(child, this);
}

void sorted_stobjects::DeleteChild(stobject* child) {
    // The child is found by its sign, as everywhere in a sorted container.
    const int32_t position = children.Find(child->Sign());
    VL_ASSERT(position > 0, "child", "loomstore");
    Adopt(children.Item(position), nullptr);
    children.RemoveKey(child->Sign());
}

stobject* sorted_stobjects::ChildBySign(int32_t sign) const {
    const int32_t position = children.Find(sign);
    return position > 0 ? children.Item(position) : nullptr;
}

bool sorted_stobjects::SetChildSign(stobject* child, int32_t sign) {
    if (children.Find(sign) > 0) return false;
    children.ChangeKey(child, sign);
    return true;
}

int32_t sorted_stobjects::PositionOf(const stobject* child) const {
    const int32_t position = children.Find(child->Sign());
    return position > 0 ? position : 0;
}

}  // namespace loomstore
