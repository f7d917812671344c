#pragma once

#include "MArray.h"
#include "pooled_slots.h"
#include "stobject.h"

namespace loomstore {

// A container that keeps its children in insertion order; signs may repeat.
class ordered_stobjects : public compound_stobject {
public:
    ordered_stobjects() : compound_stobject(KindOrdered) {}
    ~ordered_stobjects() override;

    stobject* CloneIn(ItemPool* pool) const override;
    // Reads the children in file order, each added as it is read.
    void ReadBinary(CAbstrFile& stream, int32_t version, ItemPool* pool) override;
    void WriteBinary(CAbstrFile& stream) const override;
    void AddChild(stobject* child) override;
    void DeleteChild(stobject* child) override;
    int32_t Count() const override { return contents.Count(); }
    stobject* ChildBySign(int32_t sign) const override;
    bool SetChildSign(stobject* child, int32_t sign) override;
    stobject* ItemAt(int32_t position) const override { return contents.ItemOrNull(position); }
    int32_t PositionOf(const stobject* child) const override { return contents.IndexOf(child); }

    // Hands the child to the caller, who then owns it.
    void DetachChild(stobject* child);
    // Takes a child out and leaves its registrations alone: a record read for a caller keeps
    // the anchors and references it brought.
    void ReleaseChild(stobject* child);
    void InsertAt(stobject* child, int32_t position);
    void SwapWithEnd(stobject* child, bool to_first);

    // What the readers use: room for the children a file announces, before they are read into
    // the pool, and the adding of each child read, which follows those read before it.
    void ReserveRead(int32_t count, ItemPool* pool) { reserve_children(contents, pooled_slots, count, pool); }
    void AddRead(stobject* child) {
        contents.Append(child);
        Adopt(child, this);
    }

protected:
    compound_stobject* EmptyCopyIn(ItemPool* pool) const override;
    void DropChildren(std::vector<compound_stobject*>& containers) override;

private:
    // Declared first, so that the slots outlive the array that uses them.
    PooledSlots pooled_slots;
    classlib::Array<stobject> contents{5, 3};
};

}  // namespace loomstore
