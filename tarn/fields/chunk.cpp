/*
 * Keeps the buffer and its size marker in step.
 */
#include "fields/chunk.h"

void CHUNK::allocate(std::size_t n) {
    free_data();
    if (n == 0) return;
    data_ = TARN_MISCELLANEOUS::c_alloc_memory(n);
    max_size_ = static_cast<long>(n);
}

void CHUNK::free_data() {
    TARN_MISCELLANEOUS::c_free_memory(data_);
    length_ = SQL_NULL_DATA;
    max_size_ = 0;
}

void CHUNK::close() {
    free_data();
    // Set last, because free_data leaves 0 here.
    max_size_ = -1;
}
