#pragma once

#include <windows.h>

#include <cstdint>

#include "device_context.h"
#include "raster.h"

namespace win32 {

// The ternary raster operation that meets the destination as a mix mode (R2_...) says, with
// the pen's colour or the brush as the pattern.
std::uint8_t rop3_of_mix(int mix_mode);

// Fills a logical rectangle with the pattern in the DC's mix mode.
void mix_fill(const Canvas& canvas, const DeviceContext& dc, const RECT& rect, const Pattern& pattern);

}  // namespace win32
