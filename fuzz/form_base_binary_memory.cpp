/*
 * Reads the input as a binary form base straight from memory, without a file.
 */
#include <cstddef>
#include <cstdint>

#include "form_base_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    read_form_base([&](loomstore::vlbase& base) { base.ReadResource("FUZZ.VLF", data, size); });
    return 0;
}
