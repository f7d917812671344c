#include "containers/simple_pool.h"

int SLOT_POOL::get_free() {
    if (stock_.empty()) return 0;
    const int slot = stock_.back();
    stock_.pop_back();
    return slot;
}

void SLOT_POOL::extend(int n) {
    // Lower numbers go in first, so the highest new slot is handed out first.
    std::vector<int> fresh;
    for (int slot = capacity_ + 1; slot <= capacity_ + n; ++slot) fresh.push_back(slot);
    stock_.insert(stock_.begin(), fresh.begin(), fresh.end());
    capacity_ += n;
}
