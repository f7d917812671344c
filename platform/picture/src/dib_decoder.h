#pragma once

#include <cstddef>
#include <optional>

#include "byte_reader.h"
#include "decoded_image.h"

namespace picture {

// A BITMAPINFOHEADER at header_at with palette and pixels behind it (or pixels at pixels_at).
// An icon's header counts the AND mask in its height, and the mask follows the pixels.
std::optional<DecodedImage> decode_dib(const ByteReader& file, std::size_t header_at,
                                       std::optional<std::size_t> pixels_at, bool icon);

}  // namespace picture
