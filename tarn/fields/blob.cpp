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
        // Outside memory is never grown in place: the blob takes a copy of its own.
        owned_.assign(external_, external_ + std::min(n, size_));
        external_ = nullptr;
    }
    owned_.resize(n);
    if (n == 0) owned_.shrink_to_fit();
    size_ = n;
}

void BLOB::move(const BLOB& source, std::size_t to, std::size_t from, std::size_t n) {
    if (from > source.size() || n > source.size() - from) TARN_ERROR_HANDLER::fail(class_name(), "move", std::nullopt, 11);
    if (size_ < to + n) resize(to + n);
    TARN_MISCELLANEOUS::c_simple_copy_memory(std::span(to_external(), size_).subspan(to),
                                             std::span(source.to_external(), source.size()).subspan(from), n);
}

void BLOB::merge(const BLOB& other) {
    if (other.size() == 0) return;
    move(other, size_, 0, other.size());
}

std::string BLOB::to_string() const {
    if (size_ == 0) return {};
    return std::string(reinterpret_cast<const char*>(to_external()), size_);
}
