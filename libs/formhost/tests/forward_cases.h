#pragma once

#include <formhost/vl_wapi_server.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// One forward of a binding group, called once on the state it sets up and compared with what
// the window layer's own call answers there. The state is chosen so that a forward to a
// neighbouring call would answer otherwise.
struct ForwardCase {
    std::string name;
    std::function<void()> check;
};

std::vector<ForwardCase> window_forward_cases();
std::vector<ForwardCase> dialog_forward_cases();
std::vector<ForwardCase> message_forward_cases();
std::vector<ForwardCase> geometry_forward_cases();
std::vector<ForwardCase> drawing_forward_cases();
std::vector<ForwardCase> text_and_image_forward_cases();

namespace forwards {

using Server = VL_WAPI_SERVER;

// A visible top-level window of a class that answers with the platform's defaults.
HWND top_window(const char16_t* text, RECT rect = {40, 50, 240, 170}, DWORD style = WS_POPUP | WS_VISIBLE);
// A visible static control in the parent's client area.
HWND child_window(HWND parent, const char16_t* text, int id, RECT rect = {10, 20, 60, 40});
std::u16string text_of(HWND window);

// A memory DC with its own bitmap of 32 bits a pixel, filled white.
class Surface {
public:
    explicit Surface(int width = 40, int height = 40);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    // Every pixel, row by row, as GetPixel gives it.
    std::vector<COLORREF> pixels() const;

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

// The pixels a drawing leaves on a fresh surface of 40 by 40 with a red pen and a blue brush
// selected.
std::vector<COLORREF> drawn(const std::function<void(HDC)>& draw);
// Whether any pixel is not white: a drawing that draws nothing proves nothing.
bool marked(const std::vector<COLORREF>& pixels);

// The forward and the layer's own call draw on fresh surfaces alike: their answers and their
// pixels agree, and the drawing leaves a mark.
template <typename Forward, typename Own>
void expect_same_drawing(Forward forward, Own own) {
    decltype(forward(HDC{})) forward_answer{};
    decltype(own(HDC{})) own_answer{};
    const std::vector<COLORREF> forward_pixels = drawn([&](HDC dc) { forward_answer = forward(dc); });
    const std::vector<COLORREF> own_pixels = drawn([&](HDC dc) { own_answer = own(dc); });
    EXPECT_EQ(forward_answer, own_answer);
    EXPECT_EQ(forward_pixels, own_pixels);
    EXPECT_TRUE(marked(forward_pixels));
}

}  // namespace forwards
