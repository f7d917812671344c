#pragma once

#include "fields/blob.h"

// A blob filled portion by portion, growing 512 bytes at a time until its end is marked.
class BLOB_EXTENSIBLE final : public BLOB {
public:
    static constexpr std::size_t portion = 512;

    BLOB_EXTENSIBLE() = default;
    BLOB_EXTENSIBLE(std::size_t n, int kind) { make_t(n, kind); }

    std::string_view class_name() const override { return "BLOB_EXTENSIBLE"; }

    void make_t(std::size_t n, int kind) override;
    void make_external_t(unsigned char* address, std::size_t n, int kind) override;
    void close() override;
    std::size_t portion_size() const override { return portion; }
    // Not finished: the next portion goes behind the current bytes; failure 4 over outside memory.
    void more(bool finished) override;

    std::size_t offset() const { return offset_; }
    void set_offset(std::size_t n) { offset_ = n; }
    unsigned char* offset_pointer() { return to_external() + offset_; }

private:
    std::size_t offset_ = 0;
};
