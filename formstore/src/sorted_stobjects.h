#pragma once

#include "Srt_Arr.h"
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

    stobject* Clone() const override;
    void AddChild(stobject* child) override;
    void DeleteChild(stobject* child) override;
    int32_t Count() const override { return children.Count(); }
    stobject* ChildBySign(int32_t sign) const override;
    bool SetChildSign(stobject* child, int32_t sign) override;
    stobject* ItemAt(int32_t position) const override { return children.Item(position); }
    int32_t PositionOf(const stobject* child) const override;

private:
    SignSortedItems children{true, 5, 5};
};

}  // namespace loomstore
