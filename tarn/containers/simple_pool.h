#pragma once

#include "containers/simple_container.h"

#include <string>
#include <vector>

// The stock of free slots (numbered from 1) of a container's store, and the `next` link of every
// slot, which chains and trees use for their own links once the slot leaves the stock. Free slots
// are linked through `next` and go out last-in first-out; fresh slots go out from the highest
// number down, after every freed one. A guide is made empty by `subsequent_init` and grows by
// `extend`; both go through `resizing`, where each guide sizes its per-slot arrays.
class SIMPLE_POOL_ : public SIMPLE_CONTAINER_ {
public:
    // The slots handed out and not put back.
    int count() const override { return used_; }
    int capacity() const { return capacity_; }
    // 0 when the stock is empty; the slot is also `free` until the next call.
    int get_free();
    void put_in_stock(int slot);
    // The slot `get_free` hands out next, 0 when the stock is empty.
    int first_free() const { return first_free_; }
    // The slot the last `get_free` handed out.
    int free() const { return free_; }
    // The link of a slot: the next free slot for a slot in the stock, else the guide's own.
    int next(int slot) const { return next_[at(slot)]; }
    // Adds n free slots; fails with code 3 for less than one.
    void extend(int n);
    // Empty, over `capacity` fresh slots.
    virtual void subsequent_init(int capacity);

protected:
    static std::size_t at(int slot) { return static_cast<std::size_t>(slot); }
    void set_next(int slot, int link) { next_[at(slot)] = link; }
    // Grows every per-slot array to the capacity; new entries are 0.
    virtual void resizing(int capacity);

private:
    void add_slots(int n);

    std::vector<int> next_{0};
    int capacity_ = 0;
    int used_ = 0;
    int first_free_ = 0;
    int free_ = 0;
};
