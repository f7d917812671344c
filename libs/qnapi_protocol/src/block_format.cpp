/*
 * Turns an object and all it reaches into bytes, and such bytes back into objects. Writer and
 * reader are both field visitors: an object's fields method calls them field by field, and nested
 * objects and arrays come back to the same visitor, so the recursion follows the data. Both sides
 * count objects and arrays as they start, which lets a later reference name one by number. On
 * reading, the header is checked first and only the bytes after it go to the BlockReader.
 */
#include "qnapi/block_format.h"

#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

namespace qnapi {
namespace {

// An array of characters, not a string literal, so that sizeof gives the 4 bytes compared in
// block_extent and no terminator is written.
constexpr char magic[] = {'Q', 'N', 'M', 'B'};
constexpr std::uint32_t version = 1;
constexpr std::size_t length_offset = 8;

enum Tag : std::uint8_t {
    tag_void = 0,
    tag_int32 = 1,
    tag_boolean = 2,
    tag_8bit = 3,
    tag_string = 4,
    tag_object = 5,
    tag_array = 6,
    tag_reference = 7,
};

// Shifting the bytes in from the highest down gives the same number on any host and needs no
// alignment: 2C 01 00 00 becomes 0x12C, 300.
std::uint32_t load_u32(const std::byte* at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | std::to_integer<std::uint32_t>(at[i]);
    return value;
}

class ByteWriter {
public:
    void u8(std::uint8_t value) { bytes_.push_back(std::byte{value}); }
    void u32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void string(std::string_view text) {
        if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw BlockError("string too long for a block");
        u32(static_cast<std::uint32_t>(text.size()));
        const auto* data = reinterpret_cast<const std::byte*>(text.data());
        bytes_.insert(bytes_.end(), data, data + text.size());
    }
    void patch_u32(std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes_[offset + i] = std::byte{static_cast<std::uint8_t>(value >> (8 * i))};
    }
    std::size_t size() const { return bytes_.size(); }
    std::vector<std::byte> take() { return std::move(bytes_); }

private:
    std::vector<std::byte> bytes_;
};

class BlockWriter final : public FieldVisitor {
public:
    // The length is known only at the end, so a zero holds its place until the patch. A
    // CMD_QNAPI_CLOSE_PROJECT block has 12 bytes of header, 5 of tag and id, 4 + 23 of class name
    // and 5 for its one integer, so 49 is patched in. The buffer is moved out and the ids stay, so
    // a writer serves for one block.
    std::vector<std::byte> write(BlockObject& root) {
        for (char c : magic) out_.u8(static_cast<std::uint8_t>(c));
        out_.u32(version);
        out_.u32(0);
        write_object(root);
        if (out_.size() > std::numeric_limits<std::uint32_t>::max()) throw BlockError("block too long");
        out_.patch_u32(length_offset, static_cast<std::uint32_t>(out_.size()));
        return out_.take();
    }

    void integer(std::int32_t& value) override {
        out_.u8(tag_int32);
        out_.i32(value);
    }
    void boolean(bool& value) override {
        out_.u8(tag_boolean);
        out_.u8(value ? 1 : 0);
    }
    void byte(std::uint8_t& value) override {
        out_.u8(tag_8bit);
        out_.u8(value);
    }
    void text(Text& value) override {
        // Void takes one byte; an empty string takes five, a tag and a zero length, so the reader
        // can tell them apart.
        if (!value) return out_.u8(tag_void);
        out_.u8(tag_string);
        out_.string(*value);
    }
    void object(ObjectSlot& slot) override {
        const auto value = slot.get();
        if (!value) return out_.u8(tag_void);
        write_object(*value);
    }
    void array(ArraySlot& slot) override {
        const auto value = slot.get();
        if (!value) return out_.u8(tag_void);
        // This call also assigns the id that ids_.at reads next. It must come before the items, so
        // that what starts inside the array gets later numbers.
        if (written_before(*value)) return;
        out_.u8(tag_array);
        out_.u32(ids_.at(value.get()));
        out_.i32(value->lower);
        if (value->count() > std::numeric_limits<std::uint32_t>::max()) throw BlockError("array too long for a block");
        out_.u32(static_cast<std::uint32_t>(value->count()));
        for (std::size_t i = 0; i < value->count(); ++i) value->item_field(i, *this);
    }

private:
    void write_object(BlockObject& value) {
        if (written_before(value)) return;
        out_.u8(tag_object);
        out_.u32(ids_.at(&value));
        out_.string(value.block_class_name());
        value.fields(*this);
    }

    // Writes a reference to what was met before; else numbers it, in the order objects start.
    bool written_before(const Shared& value) {
        // The size is taken before the insertion, so the first object gets 1. The key is the
        // address: equal but separate objects get an id each. The data must hold no cycle, since a
        // reference to an object still being written names one that the reader does not yet count
        // as complete.
        const auto [known, added] = ids_.try_emplace(&value, static_cast<std::uint32_t>(ids_.size() + 1));
        if (added) return false;
        out_.u8(tag_reference);
        out_.u32(known->second);
        return true;
    }

    ByteWriter out_;
    std::unordered_map<const Shared*, std::uint32_t> ids_;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - position_; }
    std::uint8_t u8() { return std::to_integer<std::uint8_t>(take(1)[0]); }
    std::uint32_t u32() { return load_u32(take(4)); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::string string() {
        const std::uint32_t length = u32();
        const std::byte* start = take(length);
        return std::string(reinterpret_cast<const char*>(start), length);
    }
    // The position is that after the last bytes taken, counted from the start of the body. The
    // 12-byte header is not included, so "at byte 5" is offset 17 of the whole block.
    [[noreturn]] void fail(const std::string& reason) const {
        throw BlockError(reason + " at byte " + std::to_string(position_));
    }

private:
    const std::byte* take(std::size_t count) {
        // Comparing with what remains, rather than adding count to the position, leaves no sum
        // that could overflow.
        if (count > remaining()) fail("block ends early");
        const std::byte* start = bytes_.data() + position_;
        position_ += count;
        return start;
    }

    std::span<const std::byte> bytes_;
    std::size_t position_ = 0;
};

class BlockReader final : public FieldVisitor {
public:
    explicit BlockReader(std::span<const std::byte> body) : in_(body) {}

    std::shared_ptr<BlockObject> read() {
        if (in_.u8() != tag_object) in_.fail("the block holds no object");
        auto root = read_object();
        if (in_.remaining() != 0) in_.fail("bytes after the object");
        return root;
    }

    void integer(std::int32_t& value) override {
        expect(tag_int32);
        value = in_.i32();
    }
    void boolean(bool& value) override {
        expect(tag_boolean);
        const std::uint8_t byte = in_.u8();
        if (byte > 1) in_.fail("boolean neither 0 nor 1");
        value = byte == 1;
    }
    void byte(std::uint8_t& value) override {
        expect(tag_8bit);
        value = in_.u8();
    }
    void text(Text& value) override {
        const std::uint8_t tag = in_.u8();
        if (tag == tag_void) {
            value.reset();
        } else if (tag == tag_string) {
            value = in_.string();
        } else {
            in_.fail("string expected");
        }
    }
    void object(ObjectSlot& slot) override {
        const std::uint8_t tag = in_.u8();
        std::shared_ptr<BlockObject> value;
        if (tag == tag_reference) {
            value = std::dynamic_pointer_cast<BlockObject>(referenced());
            if (!value) in_.fail("reference to an array where an object is expected");
        } else if (tag == tag_object) {
            value = read_object();
        } else if (tag != tag_void) {
            in_.fail("object expected");
        }
        if (!slot.set(value)) in_.fail("object of class " + std::string(value->block_class_name()) + " does not fit");
    }
    void array(ArraySlot& slot) override {
        const std::uint8_t tag = in_.u8();
        if (tag == tag_void) {
            slot.set(nullptr);
        } else if (tag == tag_reference) {
            const auto value = std::dynamic_pointer_cast<ArrayBase>(referenced());
            if (!value || !slot.set(value)) in_.fail("reference to something else than an array of this kind");
        } else if (tag == tag_array) {
            // The slot itself made this array, so its kind fits; a reference can name an array of
            // another kind and is tested above.
            slot.set(read_array(slot));
        } else {
            in_.fail("array expected");
        }
    }

private:
    void expect(std::uint8_t tag) {
        if (in_.u8() != tag) in_.fail("tag " + std::to_string(tag) + " expected");
    }

    // Ids come in the order objects start; an object is complete once its fields are read.
    std::size_t start_next() {
        if (in_.u32() != done_.size() + 1) in_.fail("id out of order");
        // The empty entry claims the id before the fields are read, so nested objects get the next
        // ones. It stays null until the object is complete, which is how referenced() refuses a
        // reference from inside object 1 to id 1.
        done_.emplace_back();
        return done_.size() - 1;
    }

    std::shared_ptr<Shared> referenced() {
        const std::uint32_t id = in_.u32();
        if (id == 0 || id > done_.size() || !done_[id - 1]) in_.fail("reference to nothing complete");
        return done_[id - 1];
    }

    std::shared_ptr<BlockObject> read_object() {
        const std::size_t slot = start_next();
        const std::string name = in_.string();
        auto value = make_block_object(name);
        if (!value) in_.fail("unknown class " + name);
        value->fields(*this);
        // Checked once the fields are in and before the object enters done_, so that no later
        // reference can reach an inconsistent one.
        if (!value->is_consistent()) in_.fail("inconsistent " + name);
        done_[slot] = value;
        return value;
    }

    std::shared_ptr<ArrayBase> read_array(const ArraySlot& kind) {
        const std::size_t slot = start_next();
        auto value = kind.make();
        value->lower = in_.i32();
        const std::uint32_t count = in_.u32();
        // Every item takes at least its tag's byte.
        if (count > in_.remaining()) in_.fail("count beyond the block");
        // The sum is done in 64 bits, as it could overflow in 32. With lower bound 2147483647, a
        // count of 1 passes, the last index being that same number, and a count of 2 fails. A
        // count of 0 passes with any lower bound.
        if (std::int64_t{value->lower} + count - 1 > std::numeric_limits<std::int32_t>::max())
            in_.fail("indexes beyond 32 bits");
        // Room is made only after both tests, so a count of billions in a short block fails before
        // it can ask for memory.
        value->resize(count);
        for (std::size_t i = 0; i < count; ++i) value->item_field(i, *this);
        done_[slot] = value;
        return value;
    }

    ByteReader in_;
    std::vector<std::shared_ptr<Shared>> done_;
};

}  // namespace

std::vector<std::byte> write_block(const BlockObject& root) {
    // Visiting is the one way to reach the fields; the writer only reads them.
    return BlockWriter().write(const_cast<BlockObject&>(root));
}

std::span<const std::byte> block_extent(const void* block) {
    if (block == nullptr) throw BlockError("no block");
    const auto* bytes = static_cast<const std::byte*>(block);
    if (std::memcmp(bytes, magic, sizeof magic) != 0) throw BlockError("not a block");
    if (load_u32(bytes + 4) != version) throw BlockError("unknown block version");
    const std::uint32_t length = load_u32(bytes + length_offset);
    if (length < block_header_size) throw BlockError("block shorter than its header");
    return {bytes, length};
}

std::shared_ptr<BlockObject> read_block(std::span<const std::byte> block) {
    // This test comes first because block_extent reads the 12 header bytes without knowing how
    // many the span holds. The next one wants an exact match: a block of 49 bytes in a span of 60
    // is refused.
    if (block.size() < block_header_size) throw BlockError("block shorter than its header");
    if (block_extent(block.data()).size() != block.size()) throw BlockError("block length differs from its header");
    return BlockReader(block.subspan(block_header_size)).read();
}

}  // namespace qnapi
