#pragma once

#include <windows.h>

#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace win32 {

// The random bits of new GUIDs: the system's random numbers, or, while WIN32_GUID_SEED holds a
// decimal number, a fixed sequence from it that starts again whenever the setting changes.
class GuidGenerator {
public:
    static GuidGenerator& instance();

    // A version 4 GUID of the RFC 4122 variant.
    GUID next();

private:
    void follow_seed_setting();

    std::mutex mutex_;
    std::optional<std::string> seed_setting_;
    std::optional<std::mt19937_64> seeded_;
};

}  // namespace win32
