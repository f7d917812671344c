#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace picture_test {

using Bytes = std::vector<std::uint8_t>;

// 2 by 2 pictures: red, green on top, blue, white below.
Bytes bmp_2x2();
// The same colours; the icon's top right pixel is transparent by its mask.
Bytes icon_2x2();
// The same colours, white marked transparent when asked.
Bytes gif_2x2(bool white_transparent);
Bytes jpeg_2x2();
Bytes gif_without_frames();
Bytes bmp_claiming(std::int32_t width, std::int32_t height);

}  // namespace picture_test
