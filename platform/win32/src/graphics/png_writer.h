#pragma once

#include <string>

#include "pixel_buffer.h"

namespace win32 {

// Writes the buffer as an 8-bit RGB PNG; false when the file cannot be written.
bool write_png(const PixelBuffer& buffer, const std::string& path);

}  // namespace win32
