/*
 * Keeps children in an array ordered by sign, with each child's owner pointer set when it is added
 * and cleared when it is deleted. Copying and destroying whole trees is left to the base class,
 * which calls back here for an empty copy and for dropping the children.
 */
#include "sorted_stobjects.h"

#include "assertion.h"
#include "failures.h"

namespace loomstore {

// The base class reaches the array through a virtual call, so this has to run while this class's
// part still exists.
sorted_stobjects::~sorted_stobjects() { DestroyChildren(); }

stobject* sorted_stobjects::CloneIn(ItemPool* pool) const { return CloneTree(pool); }

compound_stobject* sorted_stobjects::EmptyCopyIn(ItemPool* pool) const {
    auto* copy = new (pool) sorted_stobjects;
    // The sign must stand before the copy is added to a sorted container, which places it by sign.
    SetSignOf(copy, Sign());
    return copy;
}

void sorted_stobjects::DropChildren(std::vector<compound_stobject*>& containers) {
    DropChildrenOf(children, containers);
}

void sorted_stobjects::WriteBinary(CAbstrFile& stream) const {
    WriteChildrenBinary(stream, children.Count(), children.begin(), children.end());
}

// A child read out of order is placed by search; a sign held already refuses the file.
void sorted_stobjects::AddReadOutOfOrder(stobject* child) {
    // After 3 and 7, a 5 goes on to AddChild, while a second 3 throws.
    if (HasChild(child->Sign())) throw repeated_sign(child->Sign());
    AddChild(child);
}

void sorted_stobjects::AddChild(stobject* child) {
    VL_ASSERT(child && !child->Owner(), "new_child", "loomstore");
    children.Add(child);
    // Set last, so that a child the array fails to take has no owner.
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
    // The child's own present sign counts as taken too, so asking for it again returns false.
    if (children.Find(sign) > 0) return false;
    children.ChangeKey(child, sign);
    return true;
}

int32_t sorted_stobjects::PositionOf(const stobject* child) const {
    const int32_t position = children.Find(child->Sign());
    return position > 0 ? position : 0;
}

}  // namespace loomstore
