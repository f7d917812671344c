#include "stobject.h"

#include <memory>
#include <string>

#include "CAbstrFile.h"
#include "failures.h"
#include "known_objects.h"
#include "registrations.h"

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

}  // namespace

stobject::~stobject() { forget_registered_item(this); }

mexception repeated_sign(int32_t sign) {
    return mexception(mexception::BadSignature, sign,
                      "the sign " + std::to_string(sign) + " stands twice in one sorted container");
}

stobject* compound_stobject::WalkPath(const int32_t* signs, int32_t depth, int32_t index) const {
    if (!signs || depth < 1 || index < 1 || index > depth) return nullptr;
    stobject* child = ChildBySign(signs[index - 1]);
    if (!child || index == depth) return child;
    if (!child->IsContainer()) return nullptr;
    return static_cast<compound_stobject*>(child)->WalkPath(signs, depth, index + 1);
}

void compound_stobject::ReadBinary(CAbstrFile& stream, int32_t version) {
    NestingGuard guard;
    // A negative count is not refused: children are read until the data runs out.
    const int32_t count = stream.ReadInt();
    for (int32_t read = 0; count < 0 || read < count; ++read) {
        const int32_t tag = stream.ReadByteFlag();
        const int32_t sign = stream.ReadInt();
        std::unique_ptr<stobject> child(PrototypeOfKind(tag).Clone());
        child->sign = sign;
        child->ReadBinary(stream, version);
        if (Tag() == KindSorted && HasChild(sign)) throw repeated_sign(sign);
        stobject* added = child.release();
        AddChild(added);
        register_read_item(added);
    }
}

void compound_stobject::WriteBinary(CAbstrFile& stream) const {
    stream.WriteInt(Count());
    for (int32_t position = FirstPosition(); position; position = NextPosition(position)) {
        const stobject* child = ItemAt(position);
        stream.WriteByteFlag(child->Tag());
        stream.WriteInt(child->Sign());
        child->WriteBinary(stream);
    }
}

void compound_stobject::CloneChildrenInto(compound_stobject& copy) const {
    for (int32_t position = FirstPosition(); position; position = NextPosition(position))
        copy.AddChild(ItemAt(position)->Clone());
}

}  // namespace loomstore
