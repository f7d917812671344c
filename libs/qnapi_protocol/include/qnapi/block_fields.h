#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A string of the service that may be void.
using Text = std::optional<std::string>;

namespace qnapi {

class FieldVisitor;

// What a block may name by id and refer to again: objects and arrays.
class Shared {
public:
    virtual ~Shared() = default;
};

// An object that crosses to the service: a command, a descriptor or a GUID. Its class name
// says what it is, and its fields, in their fixed order, are all it carries.
class BlockObject : public Shared {
public:
    virtual std::string_view block_class_name() const = 0;
    // Hands every field to the visitor in order; reading fills them, writing reads them.
    virtual void fields(FieldVisitor& visitor) = 0;
    // Whether the values read fit together; a reader refuses an object that answers false.
    virtual bool is_consistent() const { return true; }
};

// Gives a class its block name from its `block_name` constant.
template <class Self, class Base = BlockObject>
class Named : public Base {
public:
    using Base::Base;
    std::string_view block_class_name() const override { return Self::block_name; }
};

// An array of the service: items from index `lower` on.
class ArrayBase : public Shared {
public:
    std::int32_t lower = 1;

    virtual std::size_t count() const = 0;
    virtual void resize(std::size_t count) = 0;
    // Hands the item at a 0-based position to the visitor as a field.
    virtual void item_field(std::size_t position, FieldVisitor& visitor) = 0;
};

template <class T>
class QnapiArray;

// A field that holds an array, void included.
template <class T>
using ArrayRef = std::shared_ptr<QnapiArray<T>>;

// An object field, whatever its declared class.
class ObjectSlot {
public:
    virtual ~ObjectSlot() = default;
    virtual std::shared_ptr<BlockObject> get() const = 0;
    // False, and nothing set, when the object's class does not conform to the field's.
    virtual bool set(const std::shared_ptr<BlockObject>& object) = 0;
};

// An array field, whatever its items.
class ArraySlot {
public:
    virtual ~ArraySlot() = default;
    virtual std::shared_ptr<ArrayBase> get() const = 0;
    // A new empty array of the field's kind.
    virtual std::shared_ptr<ArrayBase> make() const = 0;
    // False, and nothing set, when the array is of another kind.
    virtual bool set(const std::shared_ptr<ArrayBase>& array) = 0;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void integer(std::int32_t& value) = 0;
    virtual void boolean(bool& value) = 0;
    virtual void byte(std::uint8_t& value) = 0;
    virtual void text(Text& value) = 0;
    virtual void object(ObjectSlot& slot) = 0;
    virtual void array(ArraySlot& slot) = 0;
};

template <std::derived_from<BlockObject> T>
class TypedObjectSlot final : public ObjectSlot {
public:
    explicit TypedObjectSlot(std::shared_ptr<T>& target) : target_(target) {}
    std::shared_ptr<BlockObject> get() const override { return target_; }
    bool set(const std::shared_ptr<BlockObject>& object) override {
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (object && !typed) return false;
        target_ = std::move(typed);
        return true;
    }

private:
    std::shared_ptr<T>& target_;
};

template <class T>
class TypedArraySlot final : public ArraySlot {
public:
    explicit TypedArraySlot(ArrayRef<T>& target) : target_(target) {}
    std::shared_ptr<ArrayBase> get() const override { return target_; }
    std::shared_ptr<ArrayBase> make() const override { return std::make_shared<QnapiArray<T>>(); }
    bool set(const std::shared_ptr<ArrayBase>& array) override {
        auto typed = std::dynamic_pointer_cast<QnapiArray<T>>(array);
        if (array && !typed) return false;
        target_ = std::move(typed);
        return true;
    }

private:
    ArrayRef<T>& target_;
};

inline void field(FieldVisitor& visitor, std::int32_t& value) { visitor.integer(value); }
inline void field(FieldVisitor& visitor, bool& value) { visitor.boolean(value); }
inline void field(FieldVisitor& visitor, std::uint8_t& value) { visitor.byte(value); }
inline void field(FieldVisitor& visitor, Text& value) { visitor.text(value); }

template <std::derived_from<BlockObject> T>
void field(FieldVisitor& visitor, std::shared_ptr<T>& value) {
    TypedObjectSlot<T> slot(value);
    visitor.object(slot);
}

template <class T>
void field(FieldVisitor& visitor, ArrayRef<T>& value) {
    TypedArraySlot<T> slot(value);
    visitor.array(slot);
}

template <class... Fields>
void visit_fields(FieldVisitor& visitor, Fields&... values) {
    (field(visitor, values), ...);
}

// Items are texts, 8-bit values or objects of one declared class.
template <class T>
class QnapiArray final : public ArrayBase {
public:
    QnapiArray() = default;
    explicit QnapiArray(std::vector<T> values, std::int32_t lower_bound = 1) : items(std::move(values)) {
        lower = lower_bound;
    }

    std::vector<T> items;

    std::size_t count() const override { return items.size(); }
    void resize(std::size_t count) override { items.resize(count); }
    void item_field(std::size_t position, FieldVisitor& visitor) override { field(visitor, items.at(position)); }
};

// A new array of the values, from index 1.
template <class T>
ArrayRef<T> make_array(std::vector<T> values = {}) {
    return std::make_shared<QnapiArray<T>>(std::move(values));
}

}  // namespace qnapi

// Descriptors and commands name their array fields by this.
using qnapi::ArrayRef;
