#pragma once

#include "fields/tarn_miscellaneous.h"
#include "odbc/odbcfun.h"

#include <cstddef>
#include <memory>
#include <span>

// The fixed buffer and length cell ODBC reads and writes for one bound column or parameter.
// The buffer never moves while allocated, so its address may stay bound.
class CHUNK {
public:
    CHUNK() = default;
    CHUNK(const CHUNK&) = delete;
    CHUNK& operator=(const CHUNK&) = delete;

    // Releases an existing buffer first.
    void allocate(std::size_t n);
    void free_data();
    void close();

    bool is_allocated() const { return max_size_ > 0; }
    bool is_closed() const { return max_size_ < 0; }
    // 0 with nothing allocated, -1 once closed.
    long max_size() const { return max_size_; }
    unsigned char* at_data() { return data_.get(); }
    const unsigned char* at_data() const { return data_.get(); }
    unsigned char* at_data_with_offset(std::size_t k) { return data_.get() + k; }
    // The buffer with its size, for the routines that write and read values in it.
    std::span<unsigned char> data() { return {data_.get(), is_allocated() ? static_cast<std::size_t>(max_size_) : 0}; }
    std::span<const unsigned char> data() const {
        return {data_.get(), is_allocated() ? static_cast<std::size_t>(max_size_) : 0};
    }
    SQLLEN* at_length_ptr() { return &length_; }
    // The length-or-indicator cell: a byte count, or -1 null, -2 data at execution, -3 a
    // zero-terminated text.
    SQLLEN at_length() const { return length_; }
    SQLLEN length() const { return length_; }
    void set_length(SQLLEN n) { length_ = n; }
    void set_null_length() { length_ = SQL_NULL_DATA; }
    bool is_null_length() const { return length_ == SQL_NULL_DATA; }

private:
    TARN_MISCELLANEOUS::HeapBlock data_;
    long max_size_ = 0;
    SQLLEN length_ = SQL_NULL_DATA;
};
