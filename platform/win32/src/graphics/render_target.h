#pragma once

#include <windows.h>

#include "pixel_buffer.h"

namespace win32 {

// The buffer window DCs draw on: the screen, or a snapshot's own buffer while it renders.
struct RenderTarget {
    PixelBuffer* buffer = nullptr;
    POINT screen_origin{};  // the screen point at the buffer's top left corner
};

RenderTarget render_target();
// Readies the target's rows from top to bottom (buffer coordinates) before drawing reads or
// writes them.
void reach_rows(const RenderTarget& target, LONG top, LONG bottom);

// Sends window drawing into another buffer for its lifetime.
class RenderRedirect {
public:
    RenderRedirect(PixelBuffer& buffer, POINT screen_origin);
    ~RenderRedirect();
    RenderRedirect(const RenderRedirect&) = delete;
    RenderRedirect& operator=(const RenderRedirect&) = delete;

private:
    RenderTarget previous_;
};

}  // namespace win32
