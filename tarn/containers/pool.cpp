/*
 * Keeps `prev_` as long as the forward links, entry 0 included.
 */
#include "containers/pool.h"

void POOL_::subsequent_init(int capacity) {
    prev_.assign(1, 0);
    SIMPLE_CHAIN_CORE_::subsequent_init(capacity);
}

void POOL_::resizing(int capacity) {
    SIMPLE_CHAIN_CORE_::resizing(capacity);
    prev_.resize(at(capacity) + 1, 0);
}
