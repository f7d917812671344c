#pragma once

#include <cstdint>

#include "MArray.h"
#include "assertion.h"

namespace classlib {

// An Array kept in ascending key order. Traits give the element's key:
//   using Key = ...;  static Key key_of(const T&);  static void set_key(T&, const Key&);
// Keys compare with < and ==. Among equal keys of a non-unique array the newest comes first.
template <class T, class Traits>
class SortedArray {
public:
    using Key = typename Traits::Key;

    SortedArray(bool only_once, int32_t init_capacity, int32_t increment)
        : items(init_capacity, increment), _only_once(only_once) {}
    SortedArray(const SortedArray&) = default;
    SortedArray& operator=(const SortedArray&) = delete;
    ~SortedArray() = default;

    int32_t Count() const { return items.Count(); }
    T* Item(int32_t index) const { return items.ItemOrNull(index); }

    // The lowest index holding the key, or minus the index at which it would keep the order.
    int32_t Find(const Key& key) const {
        const int32_t n = Count();
        if (n == 0) return -1;
        int32_t lo = 1;
        int32_t hi = n;
        while (lo < hi) {
            const int32_t mid = (lo + hi) / 2;
            if (key_at(mid) < key)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (key_at(hi) == key) return hi;
        return key_at(hi) < key ? -(hi + 1) : -hi;
    }

    // Appends an element whose key is above every key held; false, and nothing done, otherwise.
    bool AppendInOrder(T* element) {
        const int32_t n = Count();
        if (n > 0 && !(key_at(n) < Traits::key_of(*element))) return false;
        items.Append(element);
        return true;
    }

    void Reserve(int32_t capacity) { items.Reserve(capacity); }
    bool UseBlock(T** block, int32_t capacity) { return items.UseBlock(block, capacity); }
    T* const* begin() const { return items.begin(); }
    T* const* end() const { return items.end(); }

    T* Add(T* element) {
        const int32_t pos = Find(Traits::key_of(*element));
        if (pos <= 0) return items.Insert(element, -pos);
        VL_ASSERT(!_only_once, "_only_once == false", "Srt_Arr");
        return items.Insert(element, pos);
    }

    T* Get(const Key& key) const {
        const int32_t pos = Find(key);
        VL_ASSERT(pos > 0, "pos>0", "Srt_Arr");
        return items.Item(pos);
    }

    void RemoveKey(const Key& key) {
        const int32_t pos = Find(key);
        VL_ASSERT(pos > 0, "pos > 0", "Srt_Arr");
        items.RemoveAndDelete(pos);
    }

    int32_t IndexOfElement(const T* element) const {
        const int32_t index = items.IndexOf(element);
        return index > 0 ? index : -1;
    }

    // Takes the element out without deleting it; the caller owns it again.
    void Detach(int32_t index) { items.Remove(index); }

    void RemoveElement(const T* element) {
        const int32_t pos = IndexOfElement(element);
        VL_ASSERT(pos > 0, "pos > 0", "Srt_Arr");
        items.RemoveAndDelete(pos);
    }

    void ChangeKey(T* element, const Key& new_key) {
        if (Count() <= 1) {
            Traits::set_key(*element, new_key);
            return;
        }
        // By identity: among equal keys the key alone does not say which element moves.
        const int32_t pos1 = items.IndexOf(element);
        VL_ASSERT(pos1 > 0, "pos1 > 0", "Srt_Arr");
        int32_t b = Find(new_key);
        if (b <= 0)
            b = -b;
        else
            VL_ASSERT(!_only_once, "_only_once == false", "Srt_Arr");
        if (b < pos1)
            items.RotateRight(b, pos1);
        else if (b - 1 > pos1)
            items.RotateLeft(pos1, b - 1);
        Traits::set_key(*element, new_key);
    }

    void DeleteAll() { items.DeleteAll(); }
    void Clear() { items.Clear(); }

private:
    Key key_at(int32_t index) const { return Traits::key_of(*items.ItemOrNull(index)); }

    Array<T> items;
    int32_t _only_once;
};

}  // namespace classlib
