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
    POINT position{};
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
// written outside clip (buffer coordinates, never beyond the buffer).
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
