#pragma once

#include "fields/data_type_constants.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A byte block for long values, owned or over outside memory.
class BLOB {
public:
    static constexpr int default_max_storage_size = 100000;

    BLOB() = default;
    explicit BLOB(std::size_t n, int kind = DATA_TYPE_CONSTANTS::blob_ascii_type) { make_t(n, kind); }
    virtual ~BLOB() = default;

    virtual std::string_view class_name() const { return "BLOB"; }

    void make(std::size_t n) { make_t(n, DATA_TYPE_CONSTANTS::blob_ascii_type); }
    virtual void make_t(std::size_t n, int kind);
    // The blob refers to the memory without owning it.
    void make_external(unsigned char* address, std::size_t n) {
        make_external_t(address, n, DATA_TYPE_CONSTANTS::blob_ascii_type);
    }
    virtual void make_external_t(unsigned char* address, std::size_t n, int kind);
    virtual void close();

    std::size_t size() const { return size_; }
    std::size_t count() const { return size_; }
    std::size_t ext_size() const { return size_; }
    // A size a blob can take.
    static bool valid_size(std::int64_t n) { return n >= 0; }
    bool is_allocated() const { return !external_; }
    unsigned char* to_external() { return external_ ? external_ : owned_.data(); }
    const unsigned char* to_external() const { return external_ ? external_ : owned_.data(); }
    // Keeps the bytes up to the smaller size; 0 releases the block. Outside memory is copied
    // into a block of the blob's own first.
    void resize(std::size_t n);
    // The owned block becomes n bytes, keeping those up to the smaller size; failure 4 over
    // outside memory, which the blob never re-allocates.
    void c_realloc_memory(std::size_t n);
    // Copies n bytes of the source into the blob from byte `to`; failure 11 naming
    // `c_copy_memory` when they would leave the blob or the source holds fewer.
    void c_copy_memory(std::size_t to, std::span<const unsigned char> source, std::size_t n);
    // Grows to hold the n bytes copied from source's byte `from` to byte `to`; failure 11 naming
    // `move` when the source holds fewer.
    void move(const BLOB& source, std::size_t to, std::size_t from, std::size_t n);
    void merge(const BLOB& other);
    std::string to_string() const;
    std::string out() const { return to_string(); }

    virtual std::size_t portion_size() const { return size_; }
    // Asks for the next portion; an in-memory block has none after itself.
    virtual void more(bool finished) { end_of_data_ = finished; }
    bool end_of_data() const { return end_of_data_; }
    void set_end_of_data(bool flag) { end_of_data_ = flag; }
    int type() const { return type_; }
    void set_type(int kind) { type_ = kind; }
    int max_storage_size() const { return max_storage_size_; }
    void set_max_storage_size() { max_storage_size_ = default_max_storage_size; }

private:
    std::vector<unsigned char> owned_;
    unsigned char* external_ = nullptr;
    std::size_t size_ = 0;
    int type_ = DATA_TYPE_CONSTANTS::blob_ascii_type;
    int max_storage_size_ = default_max_storage_size;
    bool end_of_data_ = false;
};
