#include "containers/simple_pool.h"

int SIMPLE_POOL_::get_free() {
    free_ = first_free();
    if (free_) stock_.pop_back();
    return free_;
}

void SIMPLE_POOL_::extend(int n) {
    // Lower numbers go in first, so the highest new slot is handed out first.
    std::vector<int> fresh;
    for (int slot = capacity_ + 1; slot <= capacity_ + n; ++slot) fresh.push_back(slot);
    stock_.insert(stock_.begin(), fresh.begin(), fresh.end());
    capacity_ += n;
}
