#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "assertion.h"

namespace classlib {

// A growable array of element pointers addressed from 1. It never copies elements and deletes
// them only where an operation says so; growth is by a fixed increment, never by doubling. The
// block of slots is made when the first element arrives, so an array that stays empty, or is
// given its room before it fills, allocates no block it does not use.
template <class T>
class Array {
public:
    Array(int32_t init_capacity, int32_t increment) : _capacity(init_capacity), _increment(increment) {
        VL_ASSERT(init_capacity > 0, "init_capacity > 0", "MArray");
    }
    Array(const Array& other) : _size(other._size), _capacity(other._capacity), _increment(other._increment) {
        if (!other.data) return;
        data = new T*[_capacity];
        std::memcpy(data, other.data, sizeof(T*) * _capacity);
    }
    Array& operator=(const Array&) = delete;
    ~Array() {
        if (!borrowed) delete[] data;
    }

    int32_t Count() const { return _size; }
    int32_t Capacity() const { return _capacity; }

    // The elements in index order.
    T* const* begin() const { return data; }
    T* const* end() const { return data + _size; }

    T* Item(int32_t index) const {
        VL_ASSERT((index >= 1) && (index <= _size), "(index >= 1) && (index <= _size)", "MArray");
        VL_ASSERT(data[index - 1], "data[index-1]", "MArray");
        return data[index - 1];
    }

    T* ItemOrNull(int32_t index) const {
        if (index < 1 || index > _size) return nullptr;
        return data[index - 1];
    }

    T* Insert(T* element, int32_t index) {
        VL_ASSERT(index >= 1, "index >= 1", "MArray");
        if (!data) SetCapacity(_capacity);
        // The slot right after a full array is an append, which grows by the increment alone.
        if (index > _capacity && index > _size + 1) {
            SetCapacity(index + _increment);
            _size = index;
        } else {
            if (_size == _capacity) SetCapacity(_capacity + _increment);
            if (index <= _size) {
                std::memmove(data + index, data + index - 1, sizeof(T*) * (_size - index + 1));
                ++_size;
            } else {
                _size = index;
            }
        }
        data[index - 1] = element;
        return element;
    }

    T* Append(T* element) {
        if (data && _size < _capacity) {
            data[_size++] = element;
            return element;
        }
        return Insert(element, _size + 1);
    }

    // Room for at least `capacity` elements, so that as many appends allocate nothing more.
    void Reserve(int32_t capacity) {
        if (capacity > _capacity) SetCapacity(capacity);
    }

    // Gives an array that has no block yet the slots of one its owner keeps and frees; the
    // array moves to a block of its own once it must grow. False, and nothing done, when the
    // array has a block already.
    bool UseBlock(T** block, int32_t capacity) {
        VL_ASSERT(capacity > 0, "capacity > 0", "MArray");
        if (data) return false;
        std::fill_n(block, capacity, nullptr);
        data = block;
        _capacity = capacity;
        borrowed = true;
        return true;
    }

    void Remove(int32_t index) {
        VL_ASSERT((index >= 1) && (index <= _size), "(index >= 1) && (index <= _size)", "MArray");
        std::memmove(data + index - 1, data + index, sizeof(T*) * (_size - index));
        --_size;
        data[_size] = nullptr;
    }

    void RemoveAndDelete(int32_t index) {
        VL_ASSERT((index >= 1) && (index <= _size), "(index >= 1) && (index <= _size)", "MArray");
        T* element = data[index - 1];
        Remove(index);
        delete element;
    }

    void DeleteAll() {
        // The size drops first so that destructors which look back at this array see it empty.
        const int32_t count = _size;
        _size = 0;
        for (int32_t i = 0; i < count; ++i) {
            T* element = data[i];
            data[i] = nullptr;
            delete element;
        }
    }

    // The slots are emptied so that a later gap never shows elements the array let go of.
    void Clear() {
        std::fill_n(data, _size, nullptr);
        _size = 0;
    }

    int32_t IndexOf(const T* element) const {
        for (int32_t i = 0; i < _size; ++i)
            if (data[i] == element) return i + 1;
        return 0;
    }

    void RotateLeft(int32_t indexl, int32_t indexr) {
        VL_ASSERT(indexl < indexr, "indexl<indexr", "MArray");
        T* first = data[indexl - 1];
        std::memmove(data + indexl - 1, data + indexl, sizeof(T*) * (indexr - indexl));
        data[indexr - 1] = first;
    }

    void RotateRight(int32_t indexl, int32_t indexr) {
        VL_ASSERT(indexl < indexr, "indexl<indexr", "MArray");
        T* last = data[indexr - 1];
        std::memmove(data + indexl, data + indexl - 1, sizeof(T*) * (indexr - indexl));
        data[indexl - 1] = last;
    }

    void SetCapacity(int32_t new_capacity) {
        VL_ASSERT(new_capacity > 0, "new_capacity > 0", "MArray");
        T** block = new T*[new_capacity]();
        if (data) std::memcpy(block, data, sizeof(T*) * (new_capacity < _capacity ? new_capacity : _capacity));
        if (!borrowed) delete[] data;
        borrowed = false;
        data = block;
        _capacity = new_capacity;
        if (_size > _capacity) _size = _capacity;
    }

private:
    T** data = nullptr;
    bool borrowed = false;
    int32_t _size = 0;
    int32_t _capacity;
    int32_t _increment;
};

}  // namespace classlib
