#include "../lasting_state.h"
#include "render_target.h"

#include <algorithm>
#include <utility>

#include "../window/geometry.h"

namespace win32 {
namespace {

// The screen's rows take the desktop colour only when drawing first reaches them, so the pages
// of rows no window covers are never touched. The filled rows are one band, widened as needed.
struct Screen {
    PixelBuffer buffer{screen_width, screen_height, false};
    std::uint32_t desktop = to_pixel(GetSysColor(COLOR_BACKGROUND));
    LONG filled_top = 0;
    LONG filled_bottom = 0;

    void fill_rows(LONG top, LONG bottom) {
        for (LONG y = top; y < bottom; ++y) std::fill_n(buffer.row(y), buffer.width, desktop);
    }
    void reach(LONG top, LONG bottom) {
        top = std::max(top, LONG{0});
        bottom = std::min(bottom, LONG{buffer.height});
        if (top >= bottom) return;
        if (filled_top == filled_bottom) {
            fill_rows(top, bottom);
            filled_top = top;
            filled_bottom = bottom;
            return;
        }
        if (top < filled_top) fill_rows(top, std::exchange(filled_top, top));
        if (bottom > filled_bottom) fill_rows(std::exchange(filled_bottom, bottom), bottom);
    }
};

Screen& screen() {
    static Screen& shown = lasting_state<Screen>();
    return shown;
}

RenderTarget& current() {
    static RenderTarget& target = lasting_state<RenderTarget>(&screen().buffer, POINT{0, 0});
    return target;
}

}  // namespace

RenderTarget render_target() { return current(); }

void reach_rows(const RenderTarget& target, LONG top, LONG bottom) {
    if (target.buffer == &screen().buffer) screen().reach(top, bottom);
}

RenderRedirect::RenderRedirect(PixelBuffer& buffer, POINT screen_origin) : previous_(current()) {
    current() = {&buffer, screen_origin};
}

RenderRedirect::~RenderRedirect() { current() = previous_; }

}  // namespace win32
