/*
 * Keeps the two-way chain linked as slots come and go, with the entrance on the last slot and
 * negated links marking both ends.
 */
#include "containers/chain.h"

void CHAIN_CORE_::put(int slot) {
    const int before = entrance();
    SIMPLE_CHAIN_CORE_::put(slot);
    // A lone slot is both ends, so its prev is its own negation.
    set_prev(slot, before ? before : -slot);
    set_prev(first(), -slot);
}

void CHAIN_CORE_::remove(int slot) {
    const int head = first();
    const int tail = last();
    if (head == tail) {
        set_entrance(0);
    } else if (slot == head) {
        // In the chain 1, 2, 3, removing 1 leaves next(3) = -2 and prev(2) = -3.
        set_next(tail, -next(slot));
        set_prev(next(slot), -tail);
    } else if (slot == tail) {
        set_next(prev(slot), -head);
        set_prev(head, -prev(slot));
        set_entrance(prev(slot));
    } else {
        set_next(prev(slot), next(slot));
        set_prev(next(slot), prev(slot));
    }
    set_next(slot, 0);
    set_prev(slot, 0);
}
