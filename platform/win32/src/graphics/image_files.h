#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gdi_objects.h"

namespace win32 {

// A .bmp file in memory; empty when any part lies outside the bytes or is not understood.
std::optional<PixelBuffer> read_bmp_file(std::span<const std::uint8_t> file);
// Icon and cursor files share their layout; the type word of the header tells them apart.
enum class IconFileType : std::uint16_t { icon = 1, cursor = 2 };

// The image of an .ico (or .cur) file nearest to the size asked, at its own size.
std::optional<Icon> read_icon_file(std::span<const std::uint8_t> file, int width, int height,
                                   IconFileType type = IconFileType::icon);

}  // namespace win32
