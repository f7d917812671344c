#pragma once

#include "Srt_Arr.h"
#include "pooled_slots.h"
#include "stobject.h"

namespace loomstore {

struct SignKey {
    using Key = int32_t;
    static Key key_of(const stobject& item) { return item.Sign(); }
    static void set_key(stobject& item, const Key& sign) { item.SetSign(sign); }
};

using SignSortedItems = classlib::SortedArray<stobject, SignKey>;

// A container that keeps at most one child per sign, in ascending order of sign. Its
// children can be deleted but not detached.
class sorted_stobjects : public compound_stobject {
public:
    sorted_stobjects() : compound_stobject(KindSorted) {}
    ~sorted_stobjects() override;

    stobject* CloneIn(ItemPool* pool) const override;
    // Reads the children in file order, each added as it is read.
    void ReadBinary(CAbstrFile& stream, int32_t version, ItemPool* pool) override;
    void WriteBinary(CAbstrFile& stream) const override;
    void AddChild(stobject* child) override;
    void DeleteChild(stobject* child) override;
    int32_t Count() const override { return children.Count(); }
    stobject* ChildBySign(int32_t sign) const override;
    bool SetChildSign(stobject* child, int32_t sign) override;
    stobject* ItemAt(int32_t position) const override { return children.Item(position); }
    int32_t PositionOf(const stobject* child) const override;

    // What the readers use: room for the children a file announces, before they are read into
    // the pool, and the adding of each child read, which follows those read before it. Files
    // hold a sorted container's children in ascending order, so each usually goes to the end.
    void ReserveRead(int32_t count, ItemPool* pool) { reserve_children(children, pooled_slots, count, pool); }
    void AddRead(stobject* child) {
        if (children.AppendInOrder(child))
            Adopt(child, this);
        else
            AddReadOutOfOrder(child);
    }

protected:
    compound_stobject* EmptyCopyIn(ItemPool* pool) const override;
    void DropChildren(std::vector<compound_stobject*>& containers) override;

private:
    void AddReadOutOfOrder(stobject* child);

    // Declared first, so that the slots outlive the array that uses them.
    PooledSlots pooled_slots;
    SignSortedItems children{true, 5, 5};
};

}  // namespace loomstore
