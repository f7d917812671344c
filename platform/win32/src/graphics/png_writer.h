#pragma once

#include <string>

#include "pixel_buffer.h"

namespace win32 {

// The buffer as the bytes of an 8-bit RGB PNG file.
std::string encode_png(const PixelBuffer& buffer);

// Replaces the file at path with the buffer as a PNG through the safe writer, so a failed write
// leaves the earlier file whole. Throws files::FileFailure, which names the file and the reason;
// std::invalid_argument for an empty buffer.
void write_png(const PixelBuffer& buffer, const std::string& path);

}  // namespace win32
