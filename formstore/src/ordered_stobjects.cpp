/*
 * Keeps children in a plain sequence and each child's owner link in step with it. Adding asks for
 * a child without an owner. Taking one out clears its owner first, and then the array either
 * deletes the child or lets go of it for the caller. Positions start at 1, so an index of 0 means
 * that the child is not here.
 */
#include "ordered_stobjects.h"

#include "assertion.h"
#include "registrations.h"

namespace loomstore {

ordered_stobjects::~ordered_stobjects() { DestroyChildren(); }

stobject* ordered_stobjects::CloneIn(ItemPool* pool) const { return CloneTree(pool); }

compound_stobject* ordered_stobjects::EmptyCopyIn(ItemPool* pool) const {
    auto* copy = new (pool) ordered_stobjects;
    SetSignOf(copy, Sign());
    return copy;
}

void ordered_stobjects::DropChildren(std::vector<compound_stobject*>& containers) {
    DropChildrenOf(contents, containers);
}

void ordered_stobjects::WriteBinary(CAbstrFile& stream) const {
    WriteChildrenBinary(stream, contents.Count(), contents.begin(), contents.end());
}

void ordered_stobjects::AddChild(stobject* child) {
    VL_ASSERT(child && !child->Owner(), "new_child", "loomstore");
    contents.Append(child);
    Adopt(child, this);
}

void ordered_stobjects::DeleteChild(stobject* child) {
    const int32_t position = contents.IndexOf(child);
    VL_ASSERT(position > 0, "child", "loomstore");
    // The owner is cleared while the child still exists, as the removal deletes it.
    Adopt(child, nullptr);
    contents.RemoveAndDelete(position);
}

// Where signs repeat, the first child in order is returned.
stobject* ordered_stobjects::ChildBySign(int32_t sign) const {
    for (int32_t position = 1; position <= contents.Count(); ++position)
        if (contents.Item(position)->Sign() == sign) return contents.Item(position);
    return nullptr;
}

// The order does not depend on signs, so a new sign needs no move and no check for duplicates, and
// the answer is always true.
bool ordered_stobjects::SetChildSign(stobject* child, int32_t sign) {
    SetSignOf(child, sign);
    return true;
}

void ordered_stobjects::DetachChild(stobject* child) {
    ReleaseChild(child);
    forget_registered_subtree(child);
}

void ordered_stobjects::ReleaseChild(stobject* child) {
    const int32_t position = contents.IndexOf(child);
    VL_ASSERT(position > 0, "child", "loomstore");
    Adopt(child, nullptr);
    contents.Remove(position);
}

void ordered_stobjects::InsertAt(stobject* child, int32_t position) {
    // Count + 1 is allowed and puts the child at the end.
    VL_ASSERT(position >= 1 && position <= contents.Count() + 1, "position", "loomstore");
    VL_ASSERT(child && !child->Owner() && contents.IndexOf(child) == 0, "new_child", "loomstore");
    contents.Insert(child, position);
    Adopt(child, this);
}

void ordered_stobjects::SwapWithEnd(stobject* child, bool to_first) {
    const int32_t position = contents.IndexOf(child);
    VL_ASSERT(contents.Count() > 0 && position > 0, "child", "loomstore");
    const int32_t end = to_first ? 1 : contents.Count();
    const int32_t low = position < end ? position : end;
    const int32_t high = position < end ? end : position;
    if (low == high) return;
    // Two rotations exchange the ends of the range and leave its middle in place.
    contents.RotateLeft(low, high);
    // For A B C D the first rotation gives B C D A, and this one, over the first three, D B C A.
    // Two neighbours are already exchanged after the first rotation.
    if (high - 1 > low) contents.RotateRight(low, high - 1);
}

}  // namespace loomstore
