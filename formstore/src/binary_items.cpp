// The item bodies of the binary format. A container reads and writes its children here, each
// kind's body inline, so that a base of many items costs no call per field.
#include <algorithm>
#include <memory>
#include <string>

#include "CAbstrFile.h"
#include "failures.h"
#include "known_objects.h"
#include "ordered_stobjects.h"
#include "registrations.h"
#include "simple_stobjects.h"
#include "sorted_stobjects.h"

namespace loomstore {

namespace {

int read_nesting = 0;

class NestingGuard {
public:
    NestingGuard() {
        if (++read_nesting > max_item_nesting) {
            --read_nesting;
            throw mexception(mexception::Impossible, -1,
                             "items nest deeper than " + std::to_string(max_item_nesting) + " levels");
        }
    }
    ~NestingGuard() { --read_nesting; }
};

// A new item of the kind, as a copy of its prototype would be, with its body read.
template <class Item>
stobject* read_item(CAbstrFile& stream, int32_t sign, int32_t version, ItemPool* pool) {
    std::unique_ptr<Item> item(new (pool) Item);
    item->SetSign(sign);
    item->Item::ReadBinary(stream, version, pool);
    return item.release();
}

stobject* read_child(CAbstrFile& stream, int32_t version, ItemPool* pool) {
    const int32_t tag = stream.ReadByteFlag();
    const int32_t sign = stream.ReadInt();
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
    NestingGuard guard;
    const int32_t count = stream.ReadInt();
    constexpr int64_t smallest_child = 6;
    if (const auto room = static_cast<int32_t>(std::min<int64_t>(count, stream.Remaining() / smallest_child)); room > 0)
        container.ReserveRead(room, pool);
    for (int32_t read = 0; count < 0 || read < count; ++read) {
        std::unique_ptr<stobject> child(read_child(stream, version, pool));
        container.AddRead(child.get());
        stobject* added = child.release();
        if (added->Sign() == SignAnchor || added->Sign() == SignReference) register_read_item(added);
    }
}

void write_child(CAbstrFile& stream, const stobject& child) {
    stream.WriteByteFlag(child.Tag());
    stream.WriteInt(child.Sign());
    switch (child.Tag()) {
        case KindInteger: static_cast<const integer_stobject&>(child).integer_stobject::WriteBinary(stream); break;
        case KindString: static_cast<const string_stobject&>(child).string_stobject::WriteBinary(stream); break;
        case KindBoolean: static_cast<const boolean_stobject&>(child).boolean_stobject::WriteBinary(stream); break;
        case KindCharacter:
            static_cast<const character_stobject&>(child).character_stobject::WriteBinary(stream);
            break;
        case KindDouble: static_cast<const double_stobject&>(child).double_stobject::WriteBinary(stream); break;
        default: child.WriteBinary(stream); break;
    }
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
    stream.WriteInt(count);
    for (; first != last; ++first) write_child(stream, **first);
}

void integer_stobject::ReadBinary(CAbstrFile& stream, int32_t version, ItemPool*) {
    SetValueRead(stream.ReadInt(), version);
}

void integer_stobject::WriteBinary(CAbstrFile& stream) const { stream.WriteInt(value); }

void string_stobject::ReadBinary(CAbstrFile& stream, int32_t, ItemPool* pool) {
    stream.ReadStringInto([&](std::size_t size) { return value.Room(size - 1, pool); });
}

void string_stobject::WriteBinary(CAbstrFile& stream) const { stream.WriteString(value.Text()); }

void boolean_stobject::ReadBinary(CAbstrFile& stream, int32_t, ItemPool*) {
    value = stream.ReadByteFlag() != 0 ? 1 : 0;
}

void boolean_stobject::WriteBinary(CAbstrFile& stream) const { stream.WriteByteFlag(value); }

void character_stobject::ReadBinary(CAbstrFile& stream, int32_t, ItemPool*) { value = stream.ReadChar(); }

void character_stobject::WriteBinary(CAbstrFile& stream) const { stream.WriteChar(value); }

void double_stobject::ReadBinary(CAbstrFile& stream, int32_t, ItemPool*) { value = stream.ReadDouble(); }

void double_stobject::WriteBinary(CAbstrFile& stream) const { stream.WriteDouble(value); }

}  // namespace loomstore
