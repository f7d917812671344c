#pragma once

#include <jni.h>

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corerun {

// Buffers handed out by the Get...Chars and Get...Elements functions until released. Each
// buffer is a copy, so it stays valid however its string or array changes or dies.
template <typename T>
class Leases {
public:
    struct Lease {
        jint owner;
        std::vector<T> items;
    };

    T* lend(jint owner, std::vector<T> items) {
        // A buffer of its own even when empty, so every lease has a distinct, non-null address.
        items.reserve(1);
        T* data = items.data();
        lent_.emplace(data, Lease{owner, std::move(items)});
        return data;
    }

    Lease* find(const T* data) {
        auto found = lent_.find(data);
        return found == lent_.end() ? nullptr : &found->second;
    }

    // Empty when the buffer is not lent (never, or released already).
    std::optional<Lease> take(const T* data) {
        auto found = lent_.find(data);
        if (found == lent_.end()) return std::nullopt;
        Lease lease = std::move(found->second);
        lent_.erase(found);
        return lease;
    }

private:
    std::unordered_map<const T*, Lease> lent_;
};

}  // namespace corerun
