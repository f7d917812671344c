/*
 * Builds the checks that hold the drawing forwards against GDI and the window painting calls.
 * Drawing calls are made both ways on like surfaces and judged by the pixels they leave, objects
 * by what they paint or contain, and painting calls by the update area of like windows. Where a
 * call changes state, each way gets a surface or window of its own; a query can share one. Many
 * cases add a fixed colour, size or rectangle, so that two equal failures do not pass. The five
 * groups of cases are joined at the end into the list the test runs.
 */
#include "forward_cases.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using namespace forwards;

// The function groups are bound at namespace scope, so lambdas can use them without a capture.
const DeviceContextFunctions& devctx = Server::devctx();
const BitmapFunctions& bmp = Server::bmp();
const BrushFunctions& brushf = Server::brushf();
const PenFunctions& penf = Server::penf();
const FilledShapeFunctions& fshape = Server::fshape();
const LineCurveFunctions& line_curve = Server::line_curve();
const PaintingFunctions& pdraw = Server::pdraw();
const PaintStructure& ps = Server::ps();

// A COLORREF keeps red in its low byte, so this is 0x0000FF, while a 32-bit DIB word for red is
// 0xFF0000. The green reads 0x008000 in both, which is worth knowing when pixels and bits are
// compared below.
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 128, 0);

// What a brush paints over the whole of a fresh surface.
std::vector<COLORREF> painted(HBRUSH brush) {
    // FillRect leaves out the right and bottom edges, so 0 to 16 covers exactly the 16 by 16
    // pixels. The brush stays the caller's to delete, and the pixels are copied out before the
    // surface goes.
    const Surface surface(16, 16);
    const RECT all{0, 0, 16, 16};
    FillRect(surface.dc(), &all, brush);
    return surface.pixels();
}

// A bitmap's size and pixels.
struct BitmapLook {
    LONG width = 0;
    LONG height = 0;
    std::vector<COLORREF> pixels;
    // Compares width, height and pixels together, so bitmaps of 2 by 3 and 3 by 2 differ even when
    // their pixel lists are equal.
    friend bool operator==(const BitmapLook&, const BitmapLook&) = default;
};

// Copies a bitmap's pixels row by row from the top, so pixel (x, y) is at y * width + x; in a 2 by
// 2 bitmap, index 2 is the left pixel of the second row. The bitmap must not be selected into
// another DC meanwhile, since a bitmap can be in just one at a time.
BitmapLook look_of(HBITMAP bitmap) {
    // Zeroed first, so a handle that is no bitmap gives 0 by 0 and the loops below do not run.
    BITMAP record{};
    GetObjectA(bitmap, sizeof record, &record);
    BitmapLook look{record.bmWidth, record.bmHeight, {}};
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    for (LONG y = 0; y < record.bmHeight; ++y) {
        for (LONG x = 0; x < record.bmWidth; ++x) look.pixels.push_back(GetPixel(dc, x, y));
    }
    // The bitmap is taken out before the DC goes, so the caller can delete it or look at it again.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return look;
}

// Two pixels a row, two rows: blue, green; red, white (top-down DIB bits).
constexpr std::array<std::uint32_t, 4> four_pixels{0x0000FF, 0x008000, 0xFF0000, 0xFFFFFF};

// Describes the four words above as a 2 by 2 image of 32 bits. Such rows need no padding, and
// BI_RGB at this depth uses no colour table.
BITMAPINFO four_pixel_info() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 2;
    // A negative height means the first row of bits is the top one. With +2 the rows would swap
    // and red would come out at index 0 instead of index 2.
    info.bmiHeader.biHeight = -2;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A surface with a mark to copy: a red square at (2, 2) to (6, 6).
struct Source {
    Surface surface{8, 8};
    // The surface member is ready before this body runs. The square covers x and y from 2 to 5, 16
    // pixels, since the right and bottom edges are left out. The brush was never selected, so it
    // can be deleted at once.
    Source() {
        const HBRUSH brush = CreateSolidBrush(red);
        const RECT square{2, 2, 6, 6};
        FillRect(surface.dc(), &square, brush);
        DeleteObject(brush);
    }
};

// A visible top-level window whose update area the painting cases read, gone with the case.
struct PaintedWindow {
    HWND handle = top_window(u"painted", {10, 10, 110, 90});
    // A new visible window may already be waiting for paint. Clearing that leaves the update area
    // empty, so what a case reads later is just what it invalidated itself.
    PaintedWindow() { ValidateRect(handle, nullptr); }
    ~PaintedWindow() { DestroyWindow(handle); }
    // FALSE asks without erasing the background, and the area stays as it was. With nothing to
    // paint the rectangle is empty.
    RECT update() const {
        RECT rect{};
        GetUpdateRect(handle, &rect, FALSE);
        return rect;
    }
};

bool same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// Four points serve several calls: three joined lines for a polyline, or two separate ones when
// split into pairs.
constexpr POINT zigzag[] = {{2, 2}, {30, 4}, {6, 30}, {34, 34}};
// One curve takes four points: the start, two control points and the end.
constexpr POINT bezier[] = {{2, 30}, {2, 2}, {36, 2}, {36, 30}};
// The points are joined by skipping a corner each time, so the edges cross and enclose the middle
// twice. That middle is where the two polygon fill modes differ.
constexpr POINT star[] = {{20, 2}, {31, 36}, {3, 14}, {37, 14}, {9, 36}};

std::vector<ForwardCase> device_context_cases() {
    return {
        {"devctx.get_dc",
         [] {
             PaintedWindow window;
             const HDC forward = devctx.get_dc(window.handle);
             // Written through one DC and read through the other: the pixel can match only if both
             // draw on the same window.
             SetPixel(forward, 3, 4, green);
             const HDC own = GetDC(window.handle);
             EXPECT_EQ(GetPixel(own, 3, 4), green) << "both draw on the client area";
             ReleaseDC(window.handle, forward);
             ReleaseDC(window.handle, own);
         }},
        {"devctx.get_window_dc",
         [] {
             // The caption gives the window a frame, so (3, 4) measured from the window's corner
             // is a different spot from (3, 4) in the client area.
             const HWND framed = top_window(u"framed", {10, 10, 110, 90}, WS_POPUP | WS_VISIBLE | WS_CAPTION);
             const HDC forward = devctx.get_window_dc(framed);
             SetPixel(forward, 3, 4, green);
             const HDC own = GetWindowDC(framed);
             const HDC client = GetDC(framed);
             EXPECT_EQ(GetPixel(own, 3, 4), green);
             EXPECT_NE(GetPixel(client, 3, 4), green) << "the whole window, not its client area";
             ReleaseDC(framed, forward);
             ReleaseDC(framed, own);
             ReleaseDC(framed, client);
             DestroyWindow(framed);
         }},
        {"devctx.release_dc",
         [] {
             PaintedWindow window;
             const HDC forward = GetDC(window.handle);
             const HDC own = GetDC(window.handle);
             // Each DC is released once, by one of the two ways. The line below then uses the
             // forward's handle on purpose, expecting the call to be refused.
             EXPECT_EQ(devctx.release_dc(window.handle, forward), ReleaseDC(window.handle, own));
             EXPECT_EQ(SetPixel(forward, 0, 0, red), CLR_INVALID) << "a released DC is gone";
         }},
        {"devctx.create_compatible_dc",
         [] {
             const HDC forward = devctx.create_compatible_dc(nullptr);
             const HDC own = CreateCompatibleDC(nullptr);
             ASSERT_NE(forward, nullptr);
             // Both DCs are made to match the screen, so they must report the same colour depth.
             EXPECT_EQ(GetDeviceCaps(forward, BITSPIXEL), GetDeviceCaps(own, BITSPIXEL));
             EXPECT_EQ(GetPixel(forward, 0, 0), GetPixel(own, 0, 0)) << "the 1 by 1 bitmap a memory DC starts with";
             DeleteDC(forward);
             DeleteDC(own);
         }},
        {"devctx.delete_dc",
         [] {
             const HDC forward = CreateCompatibleDC(nullptr);
             const HDC own = CreateCompatibleDC(nullptr);
             EXPECT_EQ(devctx.delete_dc(forward), DeleteDC(own));
             // A deleted DC has no capabilities to report, so 0 shows that the forward did delete
             // it.
             EXPECT_EQ(GetDeviceCaps(forward, BITSPIXEL), 0);
         }},
        {"devctx.save_dc",
         [] {
             const Surface forward;
             const Surface own;
             // The answer is the number of the saved state, which agrees because both surfaces are
             // new and have saved nothing before.
             EXPECT_EQ(devctx.save_dc(forward.dc()), SaveDC(own.dc()));
             SetTextColor(forward.dc(), red);
             // -1 goes back to the state saved last. The colour was changed after the save, so
             // black returns only if the forward saved.
             RestoreDC(forward.dc(), -1);
             EXPECT_EQ(GetTextColor(forward.dc()), RGB(0, 0, 0)) << "the saved state came back";
         }},
        {"devctx.restore_dc",
         [] {
             const Surface forward;
             const Surface own;
             // Both ways need a saved state of their own, because restoring uses it up.
             SaveDC(forward.dc());
             SaveDC(own.dc());
             SetTextColor(forward.dc(), red);
             EXPECT_EQ(devctx.restore_dc(forward.dc(), -1), RestoreDC(own.dc(), -1));
             EXPECT_EQ(GetTextColor(forward.dc()), RGB(0, 0, 0));
         }},
        {"devctx.select_object",
         [] {
             const Surface forward;
             const Surface own;
             const HPEN pen = CreatePen(PS_SOLID, 1, red);
             // The answer is the object selected before, which is the same for two new surfaces.
             // The one pen can be selected into both DCs at once.
             EXPECT_EQ(devctx.select_object(forward.dc(), pen), SelectObject(own.dc(), pen));
             MoveToEx(forward.dc(), 0, 0, nullptr);
             // The line leaves out its end point and covers x 0 to 4, so x 2 lies well inside it.
             LineTo(forward.dc(), 5, 0);
             EXPECT_EQ(GetPixel(forward.dc(), 2, 0), red);
             // Stock pens take its place in both DCs, because a pen still selected could not be
             // deleted.
             SelectObject(forward.dc(), GetStockObject(BLACK_PEN));
             SelectObject(own.dc(), GetStockObject(BLACK_PEN));
             DeleteObject(pen);
         }},
        {"devctx.delete_object",
         [] {
             const HBRUSH forward = CreateSolidBrush(red);
             const HBRUSH own = CreateSolidBrush(red);
             EXPECT_EQ(devctx.delete_object(forward), DeleteObject(own));
             // The second try uses dead handles, so both ways must report failure alike, as they
             // reported success alike above.
             EXPECT_EQ(devctx.delete_object(forward), DeleteObject(own)) << "gone already";
         }},
        {"devctx.get_object",
         [] {
             const HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, nullptr);
             BITMAP forward{}, own{};
             // The answer is the number of bytes written; width and height then show that the
             // record itself was filled.
             EXPECT_EQ(devctx.get_object(bitmap, sizeof forward, &forward), GetObjectA(bitmap, sizeof own, &own));
             EXPECT_EQ(forward.bmWidth, own.bmWidth);
             EXPECT_EQ(forward.bmHeight, 2);
             DeleteObject(bitmap);
         }},
        {"devctx.get_stock_object",
         [] {
             // Stock objects are shared, so the very same handle is expected, and nothing is
             // deleted. The line below fails for a forward that ignores its index.
             EXPECT_EQ(devctx.get_stock_object(GRAY_BRUSH), GetStockObject(GRAY_BRUSH));
             EXPECT_NE(devctx.get_stock_object(GRAY_BRUSH), GetStockObject(WHITE_BRUSH));
         }},
        {"devctx.get_device_caps",
         [] {
             const Surface surface;
             EXPECT_EQ(devctx.get_device_caps(surface.dc(), LOGPIXELSX), GetDeviceCaps(surface.dc(), LOGPIXELSX));
             EXPECT_EQ(devctx.get_device_caps(surface.dc(), BITSPIXEL), GetDeviceCaps(surface.dc(), BITSPIXEL));
             // The two capabilities have different values here, so a forward that drops or fixes
             // the index is caught.
             EXPECT_NE(devctx.get_device_caps(surface.dc(), LOGPIXELSX), devctx.get_device_caps(surface.dc(), BITSPIXEL));
         }},
    };
}

std::vector<ForwardCase> bitmap_cases() {
    return {
        {"bmp.create_bitmap",
         [] {
             const HBITMAP forward = bmp.create_bitmap(2, 2, 1, 32, four_pixels.data());
             const HBITMAP own = CreateBitmap(2, 2, 1, 32, four_pixels.data());
             EXPECT_EQ(look_of(forward), look_of(own));
             // The first word, 0x0000FF, is blue in bitmap bits and becomes RGB(0, 0, 255) when
             // read as a pixel.
             EXPECT_EQ(look_of(forward).pixels.front(), RGB(0, 0, 255));
             DeleteObject(forward);
             DeleteObject(own);
         }},
        {"bmp.create_compatible_bitmap",
         [] {
             const Surface surface;
             // Width and height differ, so a forward that swaps them fails the look below. The
             // pixels are not set, yet both new bitmaps must look alike.
             const HBITMAP forward = bmp.create_compatible_bitmap(surface.dc(), 3, 5);
             const HBITMAP own = CreateCompatibleBitmap(surface.dc(), 3, 5);
             EXPECT_EQ(look_of(forward), look_of(own));
             EXPECT_EQ(look_of(forward).height, 5);
             DeleteObject(forward);
             DeleteObject(own);
         }},
        {"bmp.create_dibitmap",
         [] {
             const Surface surface;
             const BITMAPINFO info = four_pixel_info();
             // CBM_INIT makes the call copy the bits into the new bitmap; without it they would be
             // ignored.
             const HBITMAP forward = bmp.create_dibitmap(surface.dc(), &info.bmiHeader, CBM_INIT, four_pixels.data(),
                                                         &info, DIB_RGB_COLORS);
             const HBITMAP own =
                 CreateDIBitmap(surface.dc(), &info.bmiHeader, CBM_INIT, four_pixels.data(), &info, DIB_RGB_COLORS);
             EXPECT_EQ(look_of(forward), look_of(own));
             // Index 2 is the left pixel of the second row and must be red. It would be blue if
             // the rows were read bottom-up.
             EXPECT_EQ(look_of(forward).pixels.at(2), red);
             DeleteObject(forward);
             DeleteObject(own);
         }},
        {"bmp.create_dib_section",
         [] {
             const BITMAPINFO info = four_pixel_info();
             void* forward_bits = nullptr;
             void* own_bits = nullptr;
             // The forward takes four arguments; the direct call adds a null section and offset 0,
             // which lets the system provide the memory.
             const HBITMAP forward = bmp.create_dib_section(nullptr, &info, DIB_RGB_COLORS, &forward_bits);
             const HBITMAP own = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &own_bits, nullptr, 0);
             ASSERT_NE(forward_bits, nullptr);
             // Writes through the returned pointer, word 1 being the right pixel of the top row.
             // The memory belongs to the bitmap, so it may be used only until DeleteObject and is
             // not freed here.
             static_cast<std::uint32_t*>(forward_bits)[1] = 0xFF0000;
             static_cast<std::uint32_t*>(own_bits)[1] = 0xFF0000;
             EXPECT_EQ(look_of(forward), look_of(own));
             EXPECT_EQ(look_of(forward).pixels.at(1), red) << "the bits are the bitmap's own";
             DeleteObject(forward);
             DeleteObject(own);
         }},
        {"bmp.get_dibits",
         [] {
             const Surface surface;
             const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, four_pixels.data());
             // Not const, because GetDIBits may write to the header; so each way gets its own
             // copy.
             BITMAPINFO forward_info = four_pixel_info();
             BITMAPINFO own_info = four_pixel_info();
             std::array<std::uint32_t, 4> forward{}, own{};
             EXPECT_EQ(bmp.get_dibits(surface.dc(), bitmap, 0, 2, forward.data(), &forward_info, DIB_RGB_COLORS),
                       GetDIBits(surface.dc(), bitmap, 0, 2, own.data(), &own_info, DIB_RGB_COLORS));
             EXPECT_EQ(forward, own);
             // In 32-bit BI_RGB the top byte carries no colour, so it is masked off before red is
             // compared.
             EXPECT_EQ(forward[2] & 0xFFFFFF, 0xFF0000u);
             DeleteObject(bitmap);
         }},
        {"bmp.set_dibits",
         [] {
             const Surface surface;
             const HBITMAP forward = CreateBitmap(2, 2, 1, 32, nullptr);
             const HBITMAP own = CreateBitmap(2, 2, 1, 32, nullptr);
             const BITMAPINFO info = four_pixel_info();
             // The answer is the number of rows copied. Neither bitmap may be selected into a DC
             // during this call, and here neither is.
             EXPECT_EQ(bmp.set_dibits(surface.dc(), forward, 0, 2, four_pixels.data(), &info, DIB_RGB_COLORS),
                       SetDIBits(surface.dc(), own, 0, 2, four_pixels.data(), &info, DIB_RGB_COLORS));
             EXPECT_EQ(look_of(forward), look_of(own));
             EXPECT_EQ(look_of(forward).pixels.at(1), green);
             DeleteObject(forward);
             DeleteObject(own);
         }},
        {"bmp.load_bitmap",
         [] {
             // GetModuleHandle finds a module but does not load it, so the library has to be in
             // the process already.
             const HMODULE kit = GetModuleHandleA("libloomkit.so");
             const HBITMAP forward = bmp.load_bitmap(kit, "BMP_FOLDER");
             const HBITMAP own = LoadBitmapA(kit, "BMP_FOLDER");
             ASSERT_NE(forward, nullptr);
             EXPECT_EQ(look_of(forward), look_of(own));
             EXPECT_EQ(look_of(forward).width, 48);
             DeleteObject(forward);
             DeleteObject(own);
         }},
        {"bmp.bit_blt",
         [] {
             const Source source;
             // The 8 by 8 source lands at (10, 10), which puts its red square at (12, 12) to (16,
             // 16). The result of the call is compared along with the drawing.
             expect_same_drawing([&](HDC dc) { return bmp.bit_blt(dc, 10, 10, 8, 8, source.surface.dc(), 0, 0, SRCCOPY); },
                                 [&](HDC dc) { return BitBlt(dc, 10, 10, 8, 8, source.surface.dc(), 0, 0, SRCCOPY); });
         }},
        {"bmp.stretch_blt",
         [] {
             const Source source;
             // From 8 by 8 to 32 by 16 stretches x by 4 and y by 2, so the square ends up at (8,
             // 4) to (24, 12). NOTSRCCOPY inverts it too, red becoming cyan, which shows that the
             // raster operation is passed on.
             expect_same_drawing(
                 [&](HDC dc) { return bmp.stretch_blt(dc, 0, 0, 32, 16, source.surface.dc(), 0, 0, 8, 8, NOTSRCCOPY); },
                 [&](HDC dc) { return StretchBlt(dc, 0, 0, 32, 16, source.surface.dc(), 0, 0, 8, 8, NOTSRCCOPY); });
         }},
        {"bmp.get_pixel",
         [] {
             const Source source;
             EXPECT_EQ(bmp.get_pixel(source.surface.dc(), 3, 3), GetPixel(source.surface.dc(), 3, 3));
             EXPECT_EQ(bmp.get_pixel(source.surface.dc(), 3, 3), red);
         }},
        {"bmp.set_pixel",
         [] {
             expect_same_drawing([](HDC dc) { return bmp.set_pixel(dc, 4, 5, green); },
                                 [](HDC dc) { return SetPixel(dc, 4, 5, green); });
         }},
        {"bmp.flood_fill",
         [] {
             // Draws a green border one pixel wide, at 4 and 19 on both axes. A fill started at
             // (10, 10) is then held to x and y from 5 to 18.
             const auto framed = [](HDC dc) {
                 const HBRUSH frame = CreateSolidBrush(green);
                 const RECT box{4, 4, 20, 20};
                 FrameRect(dc, &box, frame);
                 DeleteObject(frame);
             };
             expect_same_drawing(
                 [&](HDC dc) {
                     framed(dc);
                     return bmp.flood_fill(dc, 10, 10, green);
                 },
                 [&](HDC dc) {
                     framed(dc);
                     return FloodFill(dc, 10, 10, green);
                 });
             // With no green on the surface nothing stops the fill, so even the corner pixel, far
             // from the start, takes the brush's blue.
             EXPECT_EQ(drawn([](HDC dc) { bmp.flood_fill(dc, 10, 10, green); }).front(), RGB(0, 0, 255))
                 << "without a frame the brush fills it all";
         }},
    };
}

std::vector<ForwardCase> brush_and_pen_cases() {
    return {
        {"brushf.create_solid_brush",
         [] {
             const HBRUSH forward = brushf.create_solid_brush(green);
             const HBRUSH own = CreateSolidBrush(green);
             // Handles of separate brushes differ, so the brushes are compared by what they paint.
             EXPECT_EQ(painted(forward), painted(own));
             EXPECT_EQ(painted(forward).front(), green);
             DeleteObject(forward);
             DeleteObject(own);
         }},
        {"brushf.create_hatch_brush",
         [] {
             const HBRUSH forward = brushf.create_hatch_brush(HS_DIAGCROSS, green);
             const HBRUSH own = CreateHatchBrush(HS_DIAGCROSS, green);
             const HBRUSH solid = CreateSolidBrush(green);
             EXPECT_EQ(painted(forward), painted(own));
             // A forward that dropped the hatch and made a plain brush would pass for colour but
             // fail here.
             EXPECT_NE(painted(forward), painted(solid));
             DeleteObject(forward);
             DeleteObject(own);
             DeleteObject(solid);
         }},
        {"brushf.get_sys_color_brush",
         [] {
             // System colour brushes belong to the system: the handles must be equal and must not
             // be deleted.
             EXPECT_EQ(brushf.get_sys_color_brush(COLOR_HIGHLIGHT), GetSysColorBrush(COLOR_HIGHLIGHT));
             EXPECT_EQ(painted(brushf.get_sys_color_brush(COLOR_HIGHLIGHT)).front(), GetSysColor(COLOR_HIGHLIGHT));
         }},
        {"brushf.pat_blt",
         [] {
             // The call takes a width and a height, not a right and bottom edge: 10 by 12 from (3,
             // 4) covers x 3 to 12 and y 4 to 15, with the brush selected in the DC.
             expect_same_drawing([](HDC dc) { return brushf.pat_blt(dc, 3, 4, 10, 12, PATCOPY); },
                                 [](HDC dc) { return PatBlt(dc, 3, 4, 10, 12, PATCOPY); });
         }},
        {"penf.create_pen",
         [] {
             // Draws one level line with the given pen and returns the pixels. The stock pen goes
             // back in before the end, so the pen under test is left free to be deleted.
             const auto line_with = [](HPEN pen) {
                 return drawn([&](HDC dc) {
                     SelectObject(dc, pen);
                     MoveToEx(dc, 0, 5, nullptr);
                     LineTo(dc, 30, 5);
                     SelectObject(dc, GetStockObject(BLACK_PEN));
                 });
             };
             const HPEN forward = penf.create_pen(PS_DASH, 1, green);
             const HPEN own = CreatePen(PS_DASH, 1, green);
             const HPEN solid = CreatePen(PS_SOLID, 1, green);
             EXPECT_EQ(line_with(forward), line_with(own));
             // The dashes leave gaps that a solid pen would not, so a lost style shows.
             EXPECT_NE(line_with(forward), line_with(solid));
             DeleteObject(forward);
             DeleteObject(own);
             DeleteObject(solid);
         }},
    };
}

std::vector<ForwardCase> shape_cases() {
    return {
        {"fshape.rectangle",
         [] {
             // The right and bottom edges are left out, so the outline runs from x 2 to 29 and y 3
             // to 19.
             expect_same_drawing([](HDC dc) { return fshape.rectangle(dc, 2, 3, 30, 20); },
                                 [](HDC dc) { return Rectangle(dc, 2, 3, 30, 20); });
         }},
        {"fshape.ellipse",
         [] {
             expect_same_drawing([](HDC dc) { return fshape.ellipse(dc, 2, 3, 30, 20); },
                                 [](HDC dc) { return Ellipse(dc, 2, 3, 30, 20); });
         }},
        {"fshape.round_rect",
         [] {
             // The corners are 8 wide and 6 high, so a swap of the two would change the drawing.
             expect_same_drawing([](HDC dc) { return fshape.round_rect(dc, 2, 3, 30, 20, 8, 6); },
                                 [](HDC dc) { return RoundRect(dc, 2, 3, 30, 20, 8, 6); });
         }},
        {"fshape.pie",
         [] {
             // In a 40 by 40 box the middle is (20, 20). The start point (40, 20) lies to its
             // right and the end point (20, 0) above it; drawn anticlockwise, which is the
             // default, that is the top right quarter.
             expect_same_drawing([](HDC dc) { return fshape.pie(dc, 0, 0, 40, 40, 40, 20, 20, 0); },
                                 [](HDC dc) { return Pie(dc, 0, 0, 40, 40, 40, 20, 20, 0); });
         }},
        {"fshape.chord",
         [] {
             // The same quarter as the pie, but closed by a straight line between the ends of the
             // arc instead of by two lines to the middle.
             expect_same_drawing([](HDC dc) { return fshape.chord(dc, 0, 0, 40, 40, 40, 20, 20, 0); },
                                 [](HDC dc) { return Chord(dc, 0, 0, 40, 40, 40, 20, 20, 0); });
         }},
        {"fshape.polygon",
         [] {
             expect_same_drawing([](HDC dc) { return fshape.polygon(dc, star, 5); },
                                 [](HDC dc) { return Polygon(dc, star, 5); });
         }},
        {"fshape.set_poly_fill_mode",
         [] {
             expect_same_drawing(
                 [](HDC dc) {
                     // The previous mode is returned so that it is compared as well as the
                     // picture. The polygon is needed because the mode shows only in a later fill.
                     const int previous = fshape.set_poly_fill_mode(dc, FilledShapeFunctions::winding);
                     Polygon(dc, star, 5);
                     return previous;
                 },
                 [](HDC dc) {
                     const int previous = SetPolyFillMode(dc, WINDING);
                     Polygon(dc, star, 5);
                     return previous;
                 });
             // A new DC fills in alternate mode, which leaves the star's middle empty, while
             // winding fills it. Equal pictures here would mean that the mode was never set.
             EXPECT_NE(drawn([](HDC dc) {
                           fshape.set_poly_fill_mode(dc, FilledShapeFunctions::winding);
                           Polygon(dc, star, 5);
                       }),
                       drawn([](HDC dc) { Polygon(dc, star, 5); }));
         }},
        {"fshape.get_poly_fill_mode",
         [] {
             const Surface surface;
             // Set away from the default through Win32, so a forward that answered a fixed default
             // would fail.
             SetPolyFillMode(surface.dc(), WINDING);
             EXPECT_EQ(fshape.get_poly_fill_mode(surface.dc()), GetPolyFillMode(surface.dc()));
             EXPECT_EQ(fshape.get_poly_fill_mode(surface.dc()), FilledShapeFunctions::winding);
         }},
        {"fshape.fill_rect",
         [] {
             const RECT area{2, 3, 20, 30};
             const HBRUSH brush = CreateSolidBrush(green);
             // The brush is passed in and not selected, so it can be deleted without touching the
             // DC. The filled area is 18 by 27 pixels.
             expect_same_drawing([&](HDC dc) { return fshape.fill_rect(dc, &area, brush); },
                                 [&](HDC dc) { return FillRect(dc, &area, brush); });
             DeleteObject(brush);
         }},
        {"fshape.frame_rect",
         [] {
             const RECT area{2, 3, 20, 30};
             const HBRUSH brush = CreateSolidBrush(green);
             // Same area as the fill, but just a border one pixel wide is painted, inside the
             // rectangle.
             expect_same_drawing([&](HDC dc) { return fshape.frame_rect(dc, &area, brush); },
                                 [&](HDC dc) { return FrameRect(dc, &area, brush); });
             DeleteObject(brush);
         }},
        {"fshape.invert_rect",
         [] {
             const RECT area{2, 3, 20, 30};
             // No brush takes part: the colours already there are inverted, so the drawing depends
             // on the surface's own background.
             expect_same_drawing([&](HDC dc) { return fshape.invert_rect(dc, &area); },
                                 [&](HDC dc) { return InvertRect(dc, &area); });
         }},
        {"line_curve.move_to_ex",
         [] {
             expect_same_drawing(
                 [](HDC dc) {
                     // The old position is packed into one number so that it can be compared as a
                     // result: (5, 6) would give 506, and the (0, 0) of a new DC gives 0.
                     POINT previous{};
                     line_curve.move_to_ex(dc, 5, 6, &previous);
                     // Moving draws nothing, so the line makes the new position visible.
                     LineTo(dc, 30, 20);
                     return previous.x * 100 + previous.y;
                 },
                 [](HDC dc) {
                     POINT previous{};
                     MoveToEx(dc, 5, 6, &previous);
                     LineTo(dc, 30, 20);
                     return previous.x * 100 + previous.y;
                 });
         }},
        {"line_curve.line_to",
         [] {
             // Starts from the current position, (0, 0) on a new surface.
             expect_same_drawing([](HDC dc) { return line_curve.line_to(dc, 30, 20); },
                                 [](HDC dc) { return LineTo(dc, 30, 20); });
         }},
        {"line_curve.polyline",
         [] {
             expect_same_drawing([](HDC dc) { return line_curve.polyline(dc, zigzag, 4); },
                                 [](HDC dc) { return Polyline(dc, zigzag, 4); });
         }},
        {"line_curve.polyline_to",
         [] {
             // Unlike polyline, this first joins the current position to the first point, so four
             // points give four lines instead of three.
             expect_same_drawing([](HDC dc) { return line_curve.polyline_to(dc, zigzag, 4); },
                                 [](HDC dc) { return PolylineTo(dc, zigzag, 4); });
         }},
        {"line_curve.poly_polyline",
         [] {
             // Splits the four points into two lines, (2, 2) to (30, 4) and (6, 30) to (34, 34),
             // with no line between them. The counts must add up to the number of points.
             const DWORD counts[] = {2, 2};
             expect_same_drawing([&](HDC dc) { return line_curve.poly_polyline(dc, zigzag, counts, 2); },
                                 [&](HDC dc) { return PolyPolyline(dc, zigzag, counts, 2); });
         }},
        {"line_curve.poly_bezier",
         [] {
             expect_same_drawing([](HDC dc) { return line_curve.poly_bezier(dc, bezier, 4); },
                                 [](HDC dc) { return PolyBezier(dc, bezier, 4); });
         }},
        {"line_curve.arc",
         [] {
             expect_same_drawing([](HDC dc) { return line_curve.arc(dc, 0, 0, 40, 40, 40, 20, 20, 0); },
                                 [](HDC dc) { return Arc(dc, 0, 0, 40, 40, 40, 20, 20, 0); });
         }},
    };
}

std::vector<ForwardCase> painting_cases() {
    return {
        {"pdraw.begin_paint",
         [] {
             // BeginPaint clears the update area, so each way needs a window of its own,
             // invalidated in the same place beforehand.
             PaintedWindow forward_window;
             PaintedWindow own_window;
             const RECT part{5, 6, 25, 26};
             InvalidateRect(forward_window.handle, &part, TRUE);
             InvalidateRect(own_window.handle, &part, TRUE);
             PAINTSTRUCT forward{}, own{};
             ASSERT_NE(pdraw.begin_paint(forward_window.handle, forward), nullptr);
             BeginPaint(own_window.handle, &own);
             EXPECT_TRUE(same(forward.rcPaint, own.rcPaint));
             // The window was validated when made, so the paint rectangle is exactly the part
             // marked above and no larger.
             EXPECT_TRUE(same(forward.rcPaint, part));
             EndPaint(forward_window.handle, &forward);
             EndPaint(own_window.handle, &own);
         }},
        {"pdraw.end_paint",
         [] {
             PaintedWindow forward_window;
             PaintedWindow own_window;
             InvalidateRect(forward_window.handle, nullptr, TRUE);
             InvalidateRect(own_window.handle, nullptr, TRUE);
             PAINTSTRUCT forward{}, own{};
             // Both paints begin through Win32, so EndPaint is the one call that differs between
             // the windows.
             BeginPaint(forward_window.handle, &forward);
             BeginPaint(own_window.handle, &own);
             EXPECT_EQ(pdraw.end_paint(forward_window.handle, forward), EndPaint(own_window.handle, &own));
             // With a null rectangle the call just tells whether anything is left to paint.
             EXPECT_EQ(GetUpdateRect(forward_window.handle, nullptr, FALSE), FALSE);
         }},
        {"pdraw.invalidate_rect",
         [] {
             PaintedWindow forward;
             PaintedWindow own;
             const RECT part{5, 6, 25, 26};
             EXPECT_EQ(pdraw.invalidate_rect(forward.handle, &part, TRUE), InvalidateRect(own.handle, &part, TRUE));
             // The area read back must match both the direct call's and the part asked for, which
             // catches a forward that ignores the rectangle and marks the whole window.
             EXPECT_TRUE(same(forward.update(), own.update()));
             EXPECT_TRUE(same(forward.update(), part));
         }},
        {"pdraw.validate_rect",
         [] {
             PaintedWindow forward;
             PaintedWindow own;
             InvalidateRect(forward.handle, nullptr, TRUE);
             InvalidateRect(own.handle, nullptr, TRUE);
             // Null stands for the whole client area, which undoes the full invalidation above.
             EXPECT_EQ(pdraw.validate_rect(forward.handle, nullptr), ValidateRect(own.handle, nullptr));
             EXPECT_EQ(GetUpdateRect(forward.handle, nullptr, FALSE), FALSE);
         }},
        {"pdraw.get_update_rect",
         [] {
             PaintedWindow window;
             const RECT part{5, 6, 25, 26};
             InvalidateRect(window.handle, &part, TRUE);
             RECT forward{}, own{};
             // FALSE leaves the area and the background alone, so both ways can ask the same
             // window one after the other.
             EXPECT_EQ(pdraw.get_update_rect(window.handle, &forward, FALSE), GetUpdateRect(window.handle, &own, FALSE));
             EXPECT_TRUE(same(forward, own));
             EXPECT_TRUE(same(forward, part));
         }},
        {"pdraw.update_window",
         [] {
             PaintedWindow forward;
             PaintedWindow own;
             InvalidateRect(forward.handle, nullptr, TRUE);
             InvalidateRect(own.handle, nullptr, TRUE);
             // Sends WM_PAINT straight to the window instead of waiting for the message loop,
             // which is why the area can be checked on the next line.
             EXPECT_EQ(pdraw.update_window(forward.handle), UpdateWindow(own.handle));
             EXPECT_EQ(GetUpdateRect(forward.handle, nullptr, FALSE), FALSE) << "painted at once";
         }},
        {"pdraw.redraw_window",
         [] {
             PaintedWindow forward;
             PaintedWindow own;
             const RECT part{1, 2, 3, 4};
             // The forward takes no region; the direct call passes null for it. RDW_INVALIDATE
             // marks the part without painting, so it can still be read below.
             EXPECT_EQ(pdraw.redraw_window(forward.handle, &part, RDW_INVALIDATE),
                       RedrawWindow(own.handle, &part, nullptr, RDW_INVALIDATE));
             EXPECT_TRUE(same(forward.update(), own.update()));
             EXPECT_TRUE(same(forward.update(), part));
         }},
        {"pdraw.lock_window_update",
         [] {
             PaintedWindow window;
             EXPECT_EQ(pdraw.lock_window_update(window.handle), TRUE);
             // The direct call is refused because the forward's lock is still held, which proves
             // that the forward took it.
             EXPECT_EQ(LockWindowUpdate(window.handle), FALSE) << "one window is locked at a time";
             // Null unlocks, so no lock is left behind for later cases.
             EXPECT_EQ(pdraw.lock_window_update(nullptr), LockWindowUpdate(nullptr));
         }},
        {"pdraw.draw_edge",
         [] {
             // BF_ADJUST shrinks the rectangle in place to what lies inside the edge, so each way
             // needs its own. A sunken edge is two pixels thick, which turns {2, 3, 30, 20} into
             // {4, 5, 28, 18}.
             RECT forward_rect{2, 3, 30, 20}, own_rect{2, 3, 30, 20};
             expect_same_drawing([&](HDC dc) { return pdraw.draw_edge(dc, &forward_rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST); },
                                 [&](HDC dc) { return DrawEdge(dc, &own_rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST); });
             EXPECT_TRUE(same(forward_rect, own_rect));
         }},
        {"pdraw.draw_focus_rect",
         [] {
             const RECT area{2, 3, 30, 20};
             expect_same_drawing([&](HDC dc) { return pdraw.draw_focus_rect(dc, &area); },
                                 [&](HDC dc) { return DrawFocusRect(dc, &area); });
         }},
        {"pdraw.set_bk_color",
         [] {
             const Surface forward;
             const Surface own;
             // Starting both from red makes the returned previous colour a known one, and
             // different from the green being set.
             SetBkColor(forward.dc(), red);
             SetBkColor(own.dc(), red);
             EXPECT_EQ(pdraw.set_bk_color(forward.dc(), green), SetBkColor(own.dc(), green));
             EXPECT_EQ(GetBkColor(forward.dc()), green);
         }},
        {"pdraw.get_bk_color",
         [] {
             const Surface surface;
             SetBkColor(surface.dc(), green);
             EXPECT_EQ(pdraw.get_bk_color(surface.dc()), GetBkColor(surface.dc()));
             EXPECT_EQ(pdraw.get_bk_color(surface.dc()), green);
         }},
        {"pdraw.set_bk_mode",
         [] {
             const Surface forward;
             const Surface own;
             // The answer is the mode before, alike on two new surfaces; the new mode is then read
             // back to show that it was set.
             EXPECT_EQ(pdraw.set_bk_mode(forward.dc(), TRANSPARENT), SetBkMode(own.dc(), TRANSPARENT));
             EXPECT_EQ(GetBkMode(forward.dc()), TRANSPARENT);
         }},
        {"pdraw.get_bk_mode",
         [] {
             const Surface surface;
             SetBkMode(surface.dc(), TRANSPARENT);
             EXPECT_EQ(pdraw.get_bk_mode(surface.dc()), GetBkMode(surface.dc()));
             EXPECT_EQ(pdraw.get_bk_mode(surface.dc()), TRANSPARENT);
         }},
        {"pdraw.set_rop2",
         [] {
             const Surface forward;
             const Surface own;
             // As with the background mode, the old value is compared and the new one read back.
             EXPECT_EQ(pdraw.set_rop2(forward.dc(), R2_NOT), SetROP2(own.dc(), R2_NOT));
             EXPECT_EQ(GetROP2(forward.dc()), R2_NOT);
         }},
        {"pdraw.get_rop2",
         [] {
             const Surface surface;
             // R2_XORPEN is not the mode a DC starts with, so a fixed answer would be noticed.
             SetROP2(surface.dc(), R2_XORPEN);
             EXPECT_EQ(pdraw.get_rop2(surface.dc()), GetROP2(surface.dc()));
             EXPECT_EQ(pdraw.get_rop2(surface.dc()), R2_XORPEN);
         }},
        {"ps.dc",
         [] {
             // The record is filled by hand, with no painting under way. The handle is just
             // compared and never drawn with.
             const PAINTSTRUCT paint{reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x71)), TRUE, {1, 2, 3, 4}, 0, 0, {}};
             EXPECT_EQ(ps.dc(paint), paint.hdc);
         }},
        {"ps.erase",
         [] {
             // One record with the flag set and one without, so a forward that always gave the
             // same answer would fail one of the two.
             const PAINTSTRUCT erasing{nullptr, TRUE, {}, 0, 0, {}};
             const PAINTSTRUCT keeping{nullptr, FALSE, {}, 0, 0, {}};
             EXPECT_EQ(ps.erase(erasing), erasing.fErase != FALSE);
             EXPECT_EQ(ps.erase(keeping), keeping.fErase != FALSE);
         }},
        {"ps.paint_rect",
         [] {
             const PAINTSTRUCT paint{nullptr, TRUE, {1, 2, 3, 4}, 0, 0, {}};
             EXPECT_TRUE(same(ps.paint_rect(paint), paint.rcPaint));
         }},
    };
}

}  // namespace

// Joins the groups in the order listed. The elements of the braced list are const, so the cases
// are copied out of it, not moved.
std::vector<ForwardCase> drawing_forward_cases() {
    std::vector<ForwardCase> cases;
    for (auto&& part : {device_context_cases(), bitmap_cases(), brush_and_pen_cases(), shape_cases(), painting_cases()})
        cases.insert(cases.end(), part.begin(), part.end());
    return cases;
}
