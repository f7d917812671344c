#pragma once

#include "containers/simple_chain.h"

// The guides that walk both ways: every slot has a `prev` link beside `next`. A two-way chain
// keeps them as links to its neighbours; a tree uses the same two arrays as its left (`prev`) and
// right (`next`) children.
class POOL_ : public SIMPLE_CHAIN_CORE_ {
public:
    int prev(int slot) const { return prev_[at(slot)]; }
    // The last slot in visiting order, 0 when empty.
    virtual int last() const = 0;
    // 0 before the first slot.
    virtual int back(int slot) const = 0;
    void subsequent_init(int capacity) override;

protected:
    void set_prev(int slot, int link) { prev_[at(slot)] = link; }
    void resizing(int capacity) override;

private:
    std::vector<int> prev_{0};
};
