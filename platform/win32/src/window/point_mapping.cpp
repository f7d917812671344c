#include "../exported_call.h"
#include "geometry.h"
#include "window.h"

namespace win32 {
namespace {

// The screen is the client area of no window: its origin is the screen's own.
POINT origin_of(HWND window) { return window ? client_origin(window) : POINT{0, 0}; }

}  // namespace
}  // namespace win32

using win32::exported_call;
using win32::find_window;

// Points, or the two corners of a rectangle, from one window's client coordinates into
// another's; a null window stands for the screen. The answer packs the horizontal shift into
// its low word and the vertical one into its high word; 0 also when a window does not exist.
extern "C" int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    return exported_call("MapWindowPoints", 0, [&] {
        if ((from && !find_window(from)) || (to && !find_window(to))) return 0;
        const POINT source = win32::origin_of(from);
        const POINT target = win32::origin_of(to);
        const LONG dx = source.x - target.x;
        const LONG dy = source.y - target.y;
        for (UINT each = 0; points && each < count; ++each) {
            points[each].x += dx;
            points[each].y += dy;
        }
        return static_cast<int>(MAKELONG(dx, dy));
    });
}
