/*
 * Keeps a doubly linked visiting order in two arrays indexed by slot, beside a stack of free
 * slots; taking a slot from the stack and linking it are separate steps, as are unlinking it and
 * giving it back.
 */
#include "containers/slot_chain.h"

int SLOT_CHAIN::get_free() {
    if (stock_.empty()) return 0;
    const int slot = stock_.back();
    stock_.pop_back();
    return slot;
}

void SLOT_CHAIN::put_in_stock(int slot) { stock_.push_back(slot); }

void SLOT_CHAIN::put(int slot) {
    const auto s = static_cast<std::size_t>(slot);
    next_[s] = 0;
    prev_[s] = last_;
    if (last_) {
        next_[static_cast<std::size_t>(last_)] = slot;
    } else {
        first_ = slot;
    }
    last_ = slot;
}

// The slot must be linked: with both links 0 it would count as the sole element, and both ends
// would become 0.
void SLOT_CHAIN::remove(int slot) {
    const auto s = static_cast<std::size_t>(slot);
    const int before = prev_[s];
    const int after = next_[s];
    if (before) {
        next_[static_cast<std::size_t>(before)] = after;
    } else {
        first_ = after;
    }
    if (after) {
        prev_[static_cast<std::size_t>(after)] = before;
    } else {
        last_ = before;
    }
    next_[s] = prev_[s] = 0;
}

void SLOT_CHAIN::extend(int n) {
    const int old = capacity();
    next_.resize(static_cast<std::size_t>(old + n + 1), 0);
    prev_.resize(static_cast<std::size_t>(old + n + 1), 0);
    // Lower numbers go in first, so the highest new slot is handed out first.
    std::vector<int> fresh;
    for (int slot = old + 1; slot <= old + n; ++slot) fresh.push_back(slot);
    // Fresh slots go beneath the freed ones: stock 2 at capacity 3, extended by 2, becomes 4, 5,
    // 2.
    stock_.insert(stock_.begin(), fresh.begin(), fresh.end());
}
