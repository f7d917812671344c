#pragma once

#include <cstdint>

// How a request block reaches the service.
class TRANSPORT {
public:
    virtual ~TRANSPORT() = default;
    // `reply` is the address of a pointer-sized cell for the answer's block, or null when no
    // answer is wanted. The block that lands in the cell stays the service's.
    virtual std::int32_t dispatch_call(const void* request, void** reply) = 0;
};
