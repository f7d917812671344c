/*
 * Builds the windows and drawing surfaces that forward cases run on, and reads back what they
 * hold. A drawing goes to drawn, which runs it on a new Surface and returns a copy of the pixels;
 * marked then tells whether anything differs from the white ground.
 */
#include "forward_cases.h"

namespace forwards {

HWND top_window(const char16_t* text, RECT rect, DWORD style) {
    // The initialiser runs on the first call only, since registering the same class name again
    // would fail.
    static const ATOM registered = [] {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = DefWindowProcW;
        window_class.lpszClassName = u"ForwardTest";
        return RegisterClassW(&window_class);
    }();
    (void)registered;
    // The call takes a size, not corners: the default rect {40, 50, 240, 170} gives a window 200
    // wide and 120 high.
    return CreateWindowExW(0, u"ForwardTest", text, style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
}

HWND child_window(HWND parent, const char16_t* text, int id, RECT rect) {
    return CreateWindowExW(0, u"Static", text, WS_CHILD | WS_VISIBLE, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                           nullptr);
}

std::u16string text_of(HWND window) {
    // Text beyond 127 characters is cut to leave room for the terminator.
    char16_t text[128]{};
    GetWindowTextW(window, text, 128);
    return text;
}

Surface::Surface(int width, int height)
    : width_(width),
      height_(height),
      dc_(CreateCompatibleDC(nullptr)),
      bitmap_(CreateBitmap(width, height, 1, 32, nullptr)),
      previous_(SelectObject(dc_, bitmap_)) {
    PatBlt(dc_, 0, 0, width, height, WHITENESS);
}

Surface::~Surface() {
    // A bitmap can't be deleted while a DC holds it, so the earlier one goes back in first.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

std::vector<COLORREF> Surface::pixels() const {
    std::vector<COLORREF> all;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) all.push_back(GetPixel(dc_, x, y));
    }
    return all;
}

std::vector<COLORREF> drawn(const std::function<void(HDC)>& draw) {
    const Surface surface;
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    const HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    const HGDIOBJ old_pen = SelectObject(surface.dc(), pen);
    const HGDIOBJ old_brush = SelectObject(surface.dc(), brush);
    draw(surface.dc());
    std::vector<COLORREF> pixels = surface.pixels();
    SelectObject(surface.dc(), old_pen);
    SelectObject(surface.dc(), old_brush);
    DeleteObject(pen);
    DeleteObject(brush);
    return pixels;
}

bool marked(const std::vector<COLORREF>& pixels) {
    for (const COLORREF pixel : pixels) {
        if (pixel != RGB(255, 255, 255)) return true;
    }
    return false;
}

}  // namespace forwards
