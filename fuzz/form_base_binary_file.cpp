/*
 * Goes through a file, so the binary form base reader is driven by a path and not a buffer.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "form_base_reading.h"
#include "fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::input_file("base.vlf", data, size);
    read_form_base([&](loomstore::vlbase& base) { base.ReadBinaryFile(path.c_str()); });
    return 0;
}
