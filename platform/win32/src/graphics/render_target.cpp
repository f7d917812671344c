#include "render_target.h"

#include "../window/geometry.h"

namespace win32 {
namespace {

RenderTarget& current() {
    static PixelBuffer screen(screen_width, screen_height, false, to_pixel(GetSysColor(COLOR_BACKGROUND)));
    static RenderTarget target{&screen, {0, 0}};
    return target;
}

}  // namespace

RenderTarget render_target() { return current(); }

RenderRedirect::RenderRedirect(PixelBuffer& buffer, POINT screen_origin) : previous_(current()) {
    current() = {&buffer, screen_origin};
}

RenderRedirect::~RenderRedirect() { current() = previous_; }

}  // namespace win32
