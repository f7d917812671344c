#include <cstddef>
#include <cstdint>
#include <span>

#include "qnapi/block_format.h"

// Every block the reader takes is written back byte for byte: the format has one way to say
// each thing, so anything else means a field was lost or read wrongly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> block(reinterpret_cast<const std::byte*>(data), size);
    try {
        const auto object = qnapi::read_block(block);
        const auto written = qnapi::write_block(*object);
        if (!std::equal(written.begin(), written.end(), block.begin(), block.end())) __builtin_trap();
    } catch (const qnapi::BlockError&) {
    }
    return 0;
}
