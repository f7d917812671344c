#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace win32 {

// Memory that comes zeroed from calloc and is left as it came: a large block is fresh pages the
// kernel maps only when first written, so a buffer whose pixels stay black or are filled later
// costs no page it does not use.
template <class T>
struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (void* memory = std::calloc(n, sizeof(T))) return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }
    // Value-initialising a new element would write the zero calloc already gave it. Only fresh
    // memory is zero, so a vector of this allocator is sized once and never grown in place.
    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }

    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace win32
