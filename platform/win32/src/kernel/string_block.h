#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// String tables are RT_STRING resources of 16 strings each: block n holds the string ids
// (n - 1) * 16 to n * 16 - 1, each as a 16-bit count and that many UTF-16 units, unterminated.
inline constexpr std::uint32_t strings_per_block = 16;

constexpr std::uint32_t string_block_id(std::uint32_t string_id) { return string_id / strings_per_block + 1; }

using StringBlock = std::array<std::u16string, strings_per_block>;

// The resource bytes of a block; throws std::length_error for a string of more than 65535 units.
std::string encode_string_block(const StringBlock& strings);

// The string at string_id's place in a block's bytes, pointing into them; nullopt when the
// block ends early. The bytes must be 2-aligned, as resource data is.
std::optional<std::u16string_view> string_in_block(const void* data, std::size_t size, std::uint32_t string_id);

}  // namespace win32
