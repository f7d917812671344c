#include "containers/chain.h"

void CHAIN_::put(int slot) {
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

void CHAIN_::remove(int slot) {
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

void CHAIN_::extend(int n) {
    pool_.extend(n);
    next_.resize(static_cast<std::size_t>(capacity() + 1), 0);
    prev_.resize(static_cast<std::size_t>(capacity() + 1), 0);
}
