#include "containers/simple_chain.h"

#include <cstdlib>

void SIMPLE_CHAIN_CORE_::put(int slot) {
    // A slot just handed out has no link yet; a linked one always has, even alone in its ring.
    if (!slot || slot != free() || next(slot)) fault(f_put, 3);
    if (entrance_) {
        set_next(slot, next(entrance_));
        set_next(entrance_, slot);
    } else {
        set_next(slot, -slot);
    }
    entrance_ = slot;
}

void SIMPLE_CHAIN_CORE_::remove(int slot) {
    int before = entrance_;
    while (before && std::abs(next(before)) != slot) {
        before = std::abs(next(before));
        // Round the ring without meeting the slot: it is not in the chain.
        if (before == entrance_) before = 0;
    }
    if (!before) fault(f_remove, 3);
    if (before == slot) {
        entrance_ = 0;
    } else {
        // The slot before the first one is the last, whose link stays negated.
        set_next(before, next(before) < 0 ? -next(slot) : next(slot));
        if (slot == entrance_) entrance_ = before;
    }
    set_next(slot, 0);
}

void SIMPLE_CHAIN_CORE_::subsequent_init(int capacity) {
    SIMPLE_POOL_::subsequent_init(capacity);
    entrance_ = 0;
}
