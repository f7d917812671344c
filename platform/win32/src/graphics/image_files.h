#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gdi_objects.h"

namespace win32 {

// A .bmp file in memory; empty when any part lies outside the bytes or is not understood.
std::optional<PixelBuffer> read_bmp_file(std::span<const std::uint8_t> file);
// The image of an .ico file nearest to the size asked, at its own size.
std::optional<Icon> read_icon_file(std::span<const std::uint8_t> file, int width, int height);

}  // namespace win32
