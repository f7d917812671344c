#pragma once

#include <cstdint>

// The service's statuses are HRESULTs: failed when negative.
namespace qnapi {

// What the client gives for its own failures: a reply it cannot take, a marshalling failure.
inline constexpr std::int32_t status_unexpected = static_cast<std::int32_t>(0x8000FFFF);
// What the service gives for an unknown name or a load it refuses.
inline constexpr std::int32_t status_failed = static_cast<std::int32_t>(0x80004005);
// What the service gives for a request that is not a well-formed command.
inline constexpr std::int32_t status_invalid_request = static_cast<std::int32_t>(0x80070057);

inline bool failed(std::int32_t status) {
    return status < 0;
}

}  // namespace qnapi
