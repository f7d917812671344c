/*
 * Gives bounds-checked little-endian access to bytes owned elsewhere, which must outlive the
 * reader. The fixed-width reads share one private read that yields nullopt when the range does not
 * fit. Slices are not checked, so callers ask has first.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace picture {

// Little-endian reads that never pass the end of their bytes.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint32_t> u8(std::size_t at) const { return read(at, 1); }
    std::optional<std::uint32_t> u16(std::size_t at) const { return read(at, 2); }
    std::optional<std::uint32_t> u32(std::size_t at) const { return read(at, 4); }
    std::optional<std::int32_t> i32(std::size_t at) const {
        const auto value = read(at, 4);
        if (!value) return std::nullopt;
        return static_cast<std::int32_t>(*value);
    }
    // Subtracting after the first test avoids the overflow that at + count could have with a huge
    // offset.
    bool has(std::size_t at, std::size_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
    std::span<const std::uint8_t> slice(std::size_t at, std::size_t count) const { return bytes_.subspan(at, count); }
    std::size_t size() const { return bytes_.size(); }

private:
    std::optional<std::uint32_t> read(std::size_t at, std::size_t count) const {
        if (!has(at, count)) return std::nullopt;
        std::uint32_t value = 0;
        // Goes from the last byte down: bytes 34 12 give 0x12, then 0x1234.
        for (std::size_t each = count; each-- > 0;) value = value << 8 | bytes_[at + each];
        return value;
    }

    std::span<const std::uint8_t> bytes_;
};

}  // namespace picture
