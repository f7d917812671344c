#pragma once

#include "qnapi/block_fields.h"

#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

// The byte block in which a command goes to the service and comes back with its answer.
//
// A block is a header, magic "QNMB", version and total length (32 bits each, as all numbers of
// a block, little-endian), then one tagged value, an object, and nothing after it. Tags:
//   0 void; 1 int32; 2 boolean (one byte, 0 or 1); 3 8-bit; 4 string (length, bytes);
//   5 object (id, class name as a string, its fields in order);
//   6 array (id, lower bound, count, items);
//   7 reference (the id of an object or array that is complete earlier in the block).
// Objects and arrays are numbered 1, 2, 3 ... in the order they start. Every field is read by
// the kind its class declares, and every object must be of a class its field accepts.
namespace qnapi {

// A block that breaks any rule of the format.
class BlockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t block_header_size = 12;

// The object, with everything it reaches, as a block.
std::vector<std::byte> write_block(const BlockObject& root);

// The object that a whole block holds; throws BlockError. The block's stated length must be
// the size of the span.
std::shared_ptr<BlockObject> read_block(std::span<const std::byte> block);

// The extent of a block in memory that its header describes; throws BlockError when the header
// is not one of a block. Only the header is read, so the memory must hold at least that.
std::span<const std::byte> block_extent(const void* block);

// A new object of the class that a block names, or null for a class that no block carries.
std::shared_ptr<BlockObject> make_block_object(std::string_view class_name);

}  // namespace qnapi
