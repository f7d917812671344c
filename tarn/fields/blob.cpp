/*
 * Switches a byte block between memory of its own and outside memory it points at, and copies
 * bytes into it. Merging is a move to the current end, and a move grows the block through resize
 * before the bounds-checked copy.
 */
#include "fields/blob.h"

#include "fields/tarn_miscellaneous.h"
#include "odbc/tarn_error_handler.h"

#include <algorithm>
#include <span>

void BLOB::make_t(std::size_t n, int kind) {
    close();
    owned_.assign(n, 0);
    size_ = n;
    type_ = kind;
}

void BLOB::make_external_t(unsigned char* address, std::size_t n, int kind) {
    close();
    external_ = address;
    size_ = n;
    type_ = kind;
}

void BLOB::close() {
    owned_.clear();
    owned_.shrink_to_fit();
    external_ = nullptr;
    size_ = 0;
    max_storage_size_ = default_max_storage_size;
    end_of_data_ = false;
}

void BLOB::resize(std::size_t n) {
    if (external_) {
        owned_.assign(external_, external_ + std::min(n, size_));
        // Cleared first, since c_realloc_memory fails while outside memory is set.
        external_ = nullptr;
    }
    c_realloc_memory(n);
}

void BLOB::c_realloc_memory(std::size_t n) {
    if (external_) TARN_ERROR_HANDLER::fail(class_name(), "c_realloc_memory", "memory is not allocated", 4);
    owned_.resize(n);
    if (n == 0) owned_.shrink_to_fit();
    size_ = n;
}

void BLOB::c_copy_memory(std::size_t to, std::span<const unsigned char> source, std::size_t n) {
    // Testing to first keeps size_ - to from wrapping; with size 10 and to 8, n may be at most 2.
    if (to > size_ || n > size_ - to || n > source.size()) {
        TARN_ERROR_HANDLER::fail(class_name(), "c_copy_memory", std::nullopt, 11);
    }
    TARN_MISCELLANEOUS::c_simple_copy_memory(std::span(to_external(), size_).subspan(to), source, n);
}

void BLOB::move(const BLOB& source, std::size_t to, std::size_t from, std::size_t n) {
    if (from > source.size() || n > source.size() - from) TARN_ERROR_HANDLER::fail(class_name(), "move", std::nullopt, 11);
    // Growth fills any gap with zeros: size 4, to 6 and n 3 give size 9, with bytes 4 and 5 zero.
    if (size_ < to + n) resize(to + n);
    c_copy_memory(to, std::span(source.to_external(), source.size()).subspan(from), n);
}

void BLOB::merge(const BLOB& other) {
    if (other.size() == 0) return;
    move(other, size_, 0, other.size());
}

std::string BLOB::to_string() const {
    if (size_ == 0) return {};
    return std::string(reinterpret_cast<const char*>(to_external()), size_);
}
