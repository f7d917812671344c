// The item bodies of the binary format. A container reads and writes its children here, each
// kind's body inline, so that a base of many items costs no call per field.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "CAbstrFile.h"
#include "failures.h"
#include "item_nesting.h"
#include "known_objects.h"
#include "ordered_stobjects.h"
#include "registrations.h"
#include "simple_stobjects.h"
#include "sorted_stobjects.h"

namespace loomstore {

namespace {

// A new item of the kind, as a copy of its prototype would be, with its body read.
template <class Item>
stobject* read_item(CAbstrFile& stream, int32_t sign, int32_t version, ItemPool* pool) {
    std::unique_ptr<Item> item(new (pool) Item);
    item->SetSign(sign);
    item->Item::ReadBinary(stream, version, pool);
    return item.release();
}

// Every child starts with its tag byte and its sign.
constexpr std::size_t head_size = 5;

stobject* read_child(CAbstrFile& stream, int32_t version, ItemPool* pool) {
    char head[head_size];
    stream.ReadBytes(head, head_size);
    const int32_t tag = static_cast<int8_t>(head[0]);
    int32_t sign;
    std::memcpy(&sign, head + 1, sizeof sign);
    switch (tag) {
        case KindOrdered: return read_item<ordered_stobjects>(stream, sign, version, pool);
        case KindSorted: return read_item<sorted_stobjects>(stream, sign, version, pool);
        case KindInteger: return read_item<integer_stobject>(stream, sign, version, pool);
        case KindString: return read_item<string_stobject>(stream, sign, version, pool);
        case KindBoolean: return read_item<boolean_stobject>(stream, sign, version, pool);
        case KindCharacter: return read_item<character_stobject>(stream, sign, version, pool);
        case KindDouble: return read_item<double_stobject>(stream, sign, version, pool);
        default: {
            // The prototype table refuses a kind it does not know.
            std::unique_ptr<stobject> item(MakeItem(tag, sign, pool));
            item->ReadBinary(stream, version, pool);
            return item.release();
        }
    }
}

// A negative count is not refused: children are read until the data runs out. The smallest
// child takes six bytes, which bounds the room a damaged count can claim.
template <class Container>
void read_children(Container& container, CAbstrFile& stream, int32_t version, ItemPool* pool) {
    const NestingGuard guard;
    const int32_t count = stream.ReadInt();
    constexpr int64_t smallest_child = 6;
    // The stream is asked what remains only when the bytes at hand cannot hold the count.
    int64_t room = count;
    if (count * smallest_child > static_cast<int64_t>(stream.Buffered()))
        room = std::min<int64_t>(count, stream.Remaining() / smallest_child);
    if (room > 0) container.ReserveRead(static_cast<int32_t>(room), pool);
    for (int32_t read = 0; count < 0 || read < count; ++read) {
        std::unique_ptr<stobject> child(read_child(stream, version, pool));
        container.AddRead(child.get());
        stobject* added = child.release();
        if (added->Sign() == SignAnchor || added->Sign() == SignReference) register_read_item(added);
    }
}

// The value of a kind of fixed size as the format lays it down; gives its size.
std::size_t value_bytes(const integer_stobject& item, char* out) {
    const int32_t value = item.Value();
    std::memcpy(out, &value, sizeof value);
    return sizeof value;
}

std::size_t value_bytes(const boolean_stobject& item, char* out) {
    out[0] = static_cast<char>(item.Value() & 0xFF);
    return 1;
}

std::size_t value_bytes(const character_stobject& item, char* out) {
    out[0] = item.Value();
    return 1;
}

std::size_t value_bytes(const double_stobject& item, char* out) {
    const double value = item.Value();
    std::memcpy(out, &value, sizeof value);
    return sizeof value;
}

constexpr std::size_t largest_value = sizeof(double);

template <class Item>
void write_value(CAbstrFile& stream, const Item& item) {
    char bytes[largest_value];
    stream.WriteBytes(bytes, value_bytes(item, bytes));
}

// A value of fixed size goes out with the head before it, in one write to the stream.
template <class Item>
void write_with_value(CAbstrFile& stream, char* record, const stobject& child) {
    stream.WriteBytes(record, head_size + value_bytes(static_cast<const Item&>(child), record + head_size));
}

void write_child(CAbstrFile& stream, const stobject& child) {
    char record[head_size + largest_value];
    record[0] = static_cast<char>(child.Tag() & 0xFF);
    const int32_t sign = child.Sign();
    std::memcpy(record + 1, &sign, sizeof sign);
    switch (child.Tag()) {
        case KindInteger: write_with_value<integer_stobject>(stream, record, child); return;
        case KindBoolean: write_with_value<boolean_stobject>(stream, record, child); return;
        case KindCharacter: write_with_value<character_stobject>(stream, record, child); return;
        case KindDouble: write_with_value<double_stobject>(stream, record, child); return;
        default: break;
    }
    stream.WriteBytes(record, head_size);
    if (child.Tag() == KindString)
        static_cast<const string_stobject&>(child).string_stobject::WriteBinary(stream);
    else
        child.WriteBinary(stream);
}

}  // namespace

void ordered_stobjects::ReadBinary(CAbstrFile& stream, int32_t version, ItemPool* pool) {
    read_children(*this, stream, version, pool);
}

void sorted_stobjects::ReadBinary(CAbstrFile& stream, int32_t version, ItemPool* pool) {
    read_children(*this, stream, version, pool);
}

void compound_stobject::WriteChildrenBinary(CAbstrFile& stream, int32_t count, stobject* const* first,
                                            stobject* const* last) {
    const NestingGuard guard;
    stream.WriteInt(count);
    for (; first != last; ++first) write_child(stream, **first);
}

void integer_stobject::ReadBinary(CAbstrFile& stream, int32_t version, ItemPool*) {
    SetValueRead(stream.ReadInt(), version);
}

void integer_stobject::WriteBinary(CAbstrFile& stream) const { write_value(stream, *this); }

void string_stobject::ReadBinary(CAbstrFile& stream, int32_t, ItemPool* pool) {
    stream.ReadStringInto([&](std::size_t size) { return value.Room(size - 1, pool); });
}

void string_stobject::WriteBinary(CAbstrFile& stream) const { stream.WriteString(value.Text()); }

void boolean_stobject::ReadBinary(CAbstrFile& stream, int32_t, ItemPool*) {
    value = stream.ReadByteFlag() != 0 ? 1 : 0;
}

void boolean_stobject::WriteBinary(CAbstrFile& stream) const { write_value(stream, *this); }

void character_stobject::ReadBinary(CAbstrFile& stream, int32_t, ItemPool*) { value = stream.ReadChar(); }

void character_stobject::WriteBinary(CAbstrFile& stream) const { write_value(stream, *this); }

void double_stobject::ReadBinary(CAbstrFile& stream, int32_t, ItemPool*) { value = stream.ReadDouble(); }

void double_stobject::WriteBinary(CAbstrFile& stream) const { write_value(stream, *this); }

}  // namespace loomstore
