/*
 * Assembles block bodies tag by tag, so that tests can state both valid and broken input exactly.
 * The tagged methods build on u8, u32 and raw_string and return the builder, so calls chain in the
 * order of the bytes; block then puts a header before the body. Nothing is checked on the way:
 * ids, counts and class names are written as given.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Writes the bytes of a block by hand, for blocks that the writer would never make.
class BlockBytes {
public:
    BlockBytes& u8(std::uint8_t value) {
        body_.push_back(std::byte{value});
        return *this;
    }
    BlockBytes& u32(std::uint32_t value) {
        // Lowest byte first: 300 is written as 44, 1, 0, 0.
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    BlockBytes& int32(std::int32_t value) { return u8(1).u32(static_cast<std::uint32_t>(value)); }
    BlockBytes& boolean(std::uint8_t value) { return u8(2).u8(value); }
    BlockBytes& byte(std::uint8_t value) { return u8(3).u8(value); }
    BlockBytes& text(std::string_view value) { return u8(4).raw_string(value); }
    BlockBytes& nothing() { return u8(0); }
    BlockBytes& object(std::uint32_t id, std::string_view class_name) { return u8(5).u32(id).raw_string(class_name); }
    BlockBytes& array(std::uint32_t id, std::int32_t lower, std::uint32_t count) {
        return u8(6).u32(id).u32(static_cast<std::uint32_t>(lower)).u32(count);
    }
    BlockBytes& reference(std::uint32_t id) { return u8(7).u32(id); }
    BlockBytes& raw_string(std::string_view value) {
        // The length counts bytes, not letters, so a two-byte UTF-8 letter adds 2.
        u32(static_cast<std::uint32_t>(value.size()));
        for (char c : value) u8(static_cast<std::uint8_t>(c));
        return *this;
    }

    // The header with the given magic, version and length (by default the true one), then the body.
    std::vector<std::byte> block(std::string_view magic = "QNMB", std::uint32_t version = 1,
                                 std::int64_t length = -1) const {
        BlockBytes whole;
        for (char c : magic) whole.u8(static_cast<std::uint8_t>(c));
        // The header takes 12 bytes, 4 each for magic, version and length, and the length includes
        // them: a body of 37 bytes gives 49.
        whole.u32(version).u32(static_cast<std::uint32_t>(length < 0 ? 12 + body_.size() : length));
        whole.body_.insert(whole.body_.end(), body_.begin(), body_.end());
        return whole.body_;
    }

private:
    std::vector<std::byte> body_;
};
