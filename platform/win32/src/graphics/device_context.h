#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "pixel_buffer.h"

namespace win32 {

// What SaveDC keeps and RestoreDC brings back.
struct DcState {
    HBITMAP bitmap = nullptr;  // memory DCs only
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    HFONT font = nullptr;
    COLORREF text_color = 0;
    COLORREF background = 0xFFFFFF;
    int background_mode = OPAQUE;
    UINT text_align = TA_LEFT | TA_TOP;
    int mix_mode = R2_COPYPEN;  // how the pen and the brush of shapes meet the pixels
    int poly_fill_mode = ALTERNATE;  // which insides of a polygon's crossing edges it fills
    POINT position{};
    // Logical (0, 0) lies at the viewport origin, in device units, less the window origin.
    POINT viewport_origin{};
    POINT window_origin{};
};

enum class DcKind { memory, client, whole_window };

struct DeviceContext {
    DcKind kind = DcKind::memory;
    HWND window = nullptr;
    DcState state;
    std::vector<DcState> saved;
    std::optional<RECT> paint_clip;  // BeginPaint's update rectangle, in the DC's coordinates
};

// Where one DC's drawing lands: logical (0, 0) sits at origin in the buffer, and nothing is
// written outside clip (buffer coordinates, never beyond the buffer). The origin follows the
// DC's viewport and window origins; the clip does not.
struct Canvas {
    PixelBuffer* buffer = nullptr;
    POINT origin{};
    RECT clip{};

    bool contains(int x, int y) const { return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom; }
};

HDC add_dc(DcKind kind, HWND window);
DeviceContext* find_dc(HDC dc);
bool delete_dc(HDC dc);
std::optional<Canvas> canvas_of(HDC dc);

RECT intersect(const RECT& left, const RECT& right);
bool is_empty(const RECT& rect);

}  // namespace win32
