/*
 * Makes GUIDs from 16 random or seeded bytes, with the version and variant bits stamped over them.
 * Each call to next() takes the mutex, looks at the seed setting again, then draws from the seeded
 * engine if there is one and from the system otherwise.
 */
#include "guid_generator.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "environment.h"
#include "guid_bytes.h"

namespace win32 {
namespace {

GuidBytes system_random_bytes() {
    GuidBytes bytes;
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // goes on from what is already filled.
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

GuidBytes sequence_bytes(std::mt19937_64& engine) {
    GuidBytes bytes;
    for (std::size_t half = 0; half < 2; ++half) {
        // Each GUID uses two engine outputs, lowest byte first, which keeps a seed's sequence the
        // same on every host.
        std::uint64_t bits = engine();
        for (std::size_t index = 0; index < 8; ++index, bits >>= 8) bytes[half * 8 + index] = static_cast<BYTE>(bits);
    }
    return bytes;
}

std::optional<std::uint64_t> decimal_number(const std::string& text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12x" stops early, and an empty, signed or too large one
    // fails.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

GuidGenerator& GuidGenerator::instance() {
    static GuidGenerator generator;
    return generator;
}

void GuidGenerator::follow_seed_setting() {
    std::optional<std::string> setting = environment_value("WIN32_GUID_SEED");
    // The setting is compared as text, so an unchanged one lets the sequence run on and a bad one
    // is reported once, not for each GUID.
    if (setting == seed_setting_) return;
    seed_setting_ = std::move(setting);
    seeded_.reset();
    if (!seed_setting_) return;
    if (const auto seed = decimal_number(*seed_setting_)) {
        seeded_.emplace(*seed);
    } else {
        std::fprintf(stderr, "win32: WIN32_GUID_SEED \"%s\" is no decimal number; GUIDs stay random\n",
                     seed_setting_->c_str());
    }
}

GUID GuidGenerator::next() {
    const std::lock_guard lock(mutex_);
    follow_seed_setting();
    GUID guid = guid_from_bytes(seeded_ ? sequence_bytes(*seeded_) : system_random_bytes());
    // The top four bits become the version, so 0xABCD turns into 0x4BCD; below, the top two bits
    // become binary 10, so 0xFF turns into 0xBF.
    guid.Data3 = static_cast<WORD>((guid.Data3 & 0x0FFF) | 0x4000);
    guid.Data4[0] = static_cast<BYTE>((guid.Data4[0] & 0x3F) | 0x80);
    return guid;
}

}  // namespace win32
