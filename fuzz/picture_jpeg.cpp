/*
 * Builds a Picture from the input, stored as a file and declared to be a JPEG.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/input_file.h"
#include "picture/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const picture::Picture picture(fuzz::input_file("fuzz.jpg", data, size), picture::jpeg_picture);
    return 0;
}
