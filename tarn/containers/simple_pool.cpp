/*
 * Runs the stock as a list threaded through `next_` from `first_free_`, and grows it in
 * `add_slots`, which sizes the arrays before it links the new slots.
 */
#include "containers/simple_pool.h"

int SIMPLE_POOL_::get_free() {
    free_ = first_free_;
    if (free_) {
        first_free_ = next(free_);
        // The chain's `put` takes a non-zero link as a sign that the slot is already linked.
        set_next(free_, 0);
        ++used_;
    }
    return free_;
}

void SIMPLE_POOL_::put_in_stock(int slot) {
    set_next(slot, first_free_);
    first_free_ = slot;
    --used_;
}

void SIMPLE_POOL_::extend(int n) {
    if (n < 1) fault(f_extend, 3);
    add_slots(n);
}

void SIMPLE_POOL_::subsequent_init(int capacity) {
    next_.assign(1, 0);
    capacity_ = used_ = first_free_ = free_ = 0;
    add_slots(capacity);
}

void SIMPLE_POOL_::resizing(int capacity) { next_.resize(at(capacity) + 1, 0); }

// The fresh slots join the stock's end, highest first.
void SIMPLE_POOL_::add_slots(int n) {
    const int lowest = capacity_ + 1;
    capacity_ += n;
    resizing(capacity_);
    int tail = first_free_;
    while (tail && next(tail)) tail = next(tail);
    // Extending capacity 3 by 2 with slot 1 free gives the stock 1, 5, 4.
    for (int slot = capacity_; slot >= lowest; --slot) {
        if (tail) {
            set_next(tail, slot);
        } else {
            first_free_ = slot;
        }
        tail = slot;
    }
}
