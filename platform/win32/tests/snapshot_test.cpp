/*
 * Takes pictures of windows with win32::user::snapshot, reads the PNG back and compares single
 * pixels with what the window must have painted. The fixture's window colours each client pixel by
 * its position, so a shifted or mirrored picture shows up as wrong colours. Pictures count from
 * the window's outer corner, so client points are moved by client_offset() before they are looked
 * up. The scroll bar tests look just right of a control's client area, and the message box tests
 * queue their steps before the box opens.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "memory_canvas.h"
#include "picture_looks.h"
#include "testing/png_image.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "win32/user.h"

namespace {

using win32_test::MemoryCanvas;

// Each channel depends on the position differently, so neighbouring pixels differ: (5, 3) gives
// RGB(15, 15, 8) and (60, 30) gives RGB(180, 150, 90).
COLORREF gradient(int x, int y) { return RGB(x * 3 % 256, y * 5 % 256, (x + y) % 256); }

// Counts from the window's own client origin, so a child of this class starts again at gradient(0,
// 0) wherever it lies in its parent.
LRESULT CALLBACK gradient_painter(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_PAINT) return DefWindowProcW(window, message, wparam, lparam);
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) SetPixel(dc, x, y, gradient(x, y));
    }
    EndPaint(window, &paint);
    return 0;
}

class Snapshots : public testing::Test {
protected:
    void SetUp() override {
        // The static runs the registration once for all tests, because registering the same class
        // name a second time fails and gives 0.
        static const ATOM registered = [] {
            WNDCLASSW window_class{};
            window_class.lpfnWndProc = gradient_painter;
            window_class.lpszClassName = u"GradientPainter";
            return RegisterClassW(&window_class);
        }();
        ASSERT_NE(registered, 0);
        frame = CreateWindowExW(0, u"GradientPainter", u"Snap", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 50, 60, 120, 90,
                                nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override { DestroyWindow(frame); }

    // A window large enough for a control of 200 by 150 at its origin.
    static HWND rows_parent() {
        // A popup without caption or border has a client area as large as the window. The caller
        // destroys it, and the controls inside go with it.
        return CreateWindowExW(0, u"GradientPainter", u"Rows", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                               nullptr, nullptr);
    }

    // The client origin less the window's outer corner, both on the screen: the left border
    // across, the top border and caption down.
    POINT client_offset() const {
        RECT outer{};
        GetWindowRect(frame, &outer);
        POINT origin{0, 0};
        ClientToScreen(frame, &origin);
        return {origin.x - outer.left, origin.y - outer.top};
    }

    TempFolder folder;
    HWND frame = nullptr;
};

TEST_F(Snapshots, DecodeBackToThePaintedPixels) {
    ASSERT_TRUE(win32::user::snapshot(frame, folder.path("frame.png")));
    const Png png = read_png(folder.path("frame.png"));
    EXPECT_EQ(png.width, 120);
    EXPECT_EQ(png.height, 90);
    const POINT offset = client_offset();
    RECT client{};
    GetClientRect(frame, &client);
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            ASSERT_EQ(png.at(offset.x + x, offset.y + y), gradient(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(png.at(offset.x + 2, offset.y - 3), GetSysColor(COLOR_ACTIVECAPTION)) << "the caption bar";
}

TEST_F(Snapshots, ChildrenCoverTheirParentAndTheDragImageCoversAll) {
    // Covers client columns 40 to 59, so column 60, checked below, is the first parent pixel
    // beside it. At the child's corner the parent's own colour would be RGB(120, 150, 70), not
    // black.
    const HWND child = CreateWindowExW(0, u"GradientPainter", u"", WS_CHILD | WS_VISIBLE, 40, 30, 20, 10, frame,
                                       nullptr, nullptr, nullptr);
    const HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR32, 1, 1);
    MemoryCanvas square(4, 4, RGB(1, 2, 3));
    ImageList_Add(list, square.bitmap(), nullptr);
    ImageList_BeginDrag(list, 0, 0, 0);
    // The list goes before the snapshot is taken, so the drag image has to outlive the list it
    // came from.
    ImageList_Destroy(list);
    const POINT offset = client_offset();
    // The position counts from the window's outer corner, hence the offset. The 4 by 4 image then
    // covers client pixels 5 to 8 both ways, which includes the (6, 6) checked below.
    ImageList_DragEnter(frame, offset.x + 5, offset.y + 5);

    ASSERT_TRUE(win32::user::snapshot(frame, folder.path("tree.png")));
    ImageList_EndDrag();
    const Png png = read_png(folder.path("tree.png"));
    ASSERT_EQ(png.width, 120);
    EXPECT_EQ(png.at(offset.x + 40, offset.y + 30), gradient(0, 0)) << "the child paints its own origin";
    EXPECT_EQ(png.at(offset.x + 45, offset.y + 33), gradient(5, 3));
    EXPECT_EQ(png.at(offset.x + 60, offset.y + 30), gradient(60, 30)) << "the parent beside the child";
    EXPECT_EQ(png.at(offset.x + 6, offset.y + 6), RGB(1, 2, 3));
    DestroyWindow(child);
}

// Where the thumb of the control's vertical bar starts, below the bar's up arrow; -1 when the
// track shows no thumb. The track is plain, the thumb's raised edge is not.
int thumb_top(const Png& png, const RECT& control_client) {
    // The bar lies outside the client area, directly right of it. The controls measured here have
    // no border, so their client coordinates are picture coordinates too.
    const int x = control_client.right + GetSystemMetrics(SM_CXVSCROLL) / 2;
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    // Both arrow buttons are left out of the search. The result counts from the up arrow's lower
    // edge, so a thumb right below it gives 0.
    for (int y = arrow; y < control_client.bottom - arrow; ++y) {
        if (png.at(x, y) != GetSysColor(COLOR_SCROLLBAR)) return y - arrow;
    }
    return -1;
}

struct RowsCase {
    const char* name;
    const char16_t* window_class;
    DWORD style;
    int rows;
    UINT scroll_message;  // brings a later row to the top
    WPARAM scroll_to;
};

HWND make_rows(HWND parent, const RowsCase& rows_case) {
    InitCommonControls();
    const HWND control = CreateWindowExW(0, rows_case.window_class, u"", WS_CHILD | WS_VISIBLE | rows_case.style, 0, 0,
                                         200, 150, parent, nullptr, nullptr, nullptr);
    // The string_view makes this a comparison of text; two plain pointers would compare addresses.
    // In report style the rows need a column to show in.
    if (rows_case.window_class == std::u16string_view(WC_LISTVIEWW)) {
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH | LVCF_TEXT;
        column.cx = 150;
        column.pszText = const_cast<LPWSTR>(u"Row");
        SendMessageW(control, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    }
    for (int row = 0; row < rows_case.rows; ++row) {
        const std::u16string text = u"row " + std::u16string(1, static_cast<char16_t>(u'0' + row % 10));
        if (rows_case.window_class == std::u16string_view(WC_LISTVIEWW)) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = const_cast<LPWSTR>(text.c_str());
            SendMessageW(control, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        } else {
            SendMessageW(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
    return control;
}

TEST_F(Snapshots, OverflowingRowsShowABarWhoseThumbFollowsTheTopRow) {
    const RowsCase cases[] = {
        {"list box with WS_VSCROLL", u"ListBox", WS_VSCROLL, 50, LB_SETTOPINDEX, 30},
        {"list view of 1,000 rows", WC_LISTVIEWW, LVS_REPORT, 1000, LVM_ENSUREVISIBLE, 900},
    };
    const HWND parent = rows_parent();
    for (const RowsCase& rows_case : cases) {
        SCOPED_TRACE(rows_case.name);
        const HWND control = make_rows(parent, rows_case);
        ASSERT_TRUE(win32::user::snapshot(control, folder.path("top.png")));
        RECT client{};
        GetClientRect(control, &client);
        EXPECT_EQ(client.right, 200 - GetSystemMetrics(SM_CXVSCROLL)) << "the bar takes its width off the rows";
        const int at_top = thumb_top(read_png(folder.path("top.png")), client);
        EXPECT_EQ(at_top, 0);

        SendMessageW(control, rows_case.scroll_message, rows_case.scroll_to, 0);
        ASSERT_TRUE(win32::user::snapshot(control, folder.path("scrolled.png")));
        // Row 30 of 50 and row 900 of 1,000 both lie past the middle of the range. The thumb's
        // exact place depends on how many rows fit, so the check asks for a minimum distance.
        EXPECT_GT(thumb_top(read_png(folder.path("scrolled.png")), client), at_top + 40);
    }
    DestroyWindow(parent);
}

TEST_F(Snapshots, RowsThatFitShowNoBarUnlessTheStyleAsksForOne) {
    const RowsCase cases[] = {
        {"list view of 3 rows", WC_LISTVIEWW, LVS_REPORT, 3, 0, 0},
        {"list box without WS_VSCROLL", u"ListBox", 0, 50, 0, 0},
    };
    const HWND parent = rows_parent();
    for (const RowsCase& rows_case : cases) {
        SCOPED_TRACE(rows_case.name);
        const HWND control = make_rows(parent, rows_case);
        ASSERT_TRUE(win32::user::snapshot(control, folder.path("rows.png")));
        RECT client{};
        GetClientRect(control, &client);
        EXPECT_EQ(client.right, 200);
    }
    // WS_VSCROLL keeps the bar although two rows fit, so thumb_top() has a track to search and
    // must find it plain from arrow to arrow.
    const HWND list = make_rows(parent, {"few items", u"ListBox", WS_VSCROLL, 2, 0, 0});
    ASSERT_TRUE(win32::user::snapshot(list, folder.path("few.png")));
    RECT client{};
    GetClientRect(list, &client);
    EXPECT_EQ(thumb_top(read_png(folder.path("few.png")), client), -1) << "a bar with nothing to scroll has no thumb";
    DestroyWindow(parent);
}

// The middle of an arrow is ink; a bar with nothing to scroll draws it grey, as it does not move.
TEST_F(Snapshots, ABarWithNothingToScrollGreysItsArrows) {
    const HWND parent = rows_parent();
    const struct {
        int rows;
        COLORREF arrow;
    } cases[] = {{50, GetSysColor(COLOR_BTNTEXT)}, {2, GetSysColor(COLOR_GRAYTEXT)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const HWND list = make_rows(parent, {"list box", u"ListBox", WS_VSCROLL, c.rows, 0, 0});
        ASSERT_TRUE(win32::user::snapshot(list, folder.path("bar.png")));
        const Png png = read_png(folder.path("bar.png"));
        RECT client{};
        GetClientRect(list, &client);
        const int across = client.right + GetSystemMetrics(SM_CXVSCROLL) / 2;
        const int arrow = GetSystemMetrics(SM_CYVSCROLL);
        EXPECT_EQ(png.at(across, arrow / 2), c.arrow) << "the up arrow";
        // The last row of pixels is bottom - 1. With a bottom of 150 and an arrow of 16 the two
        // points are rows 8 and 141, each eight pixels from its own end of the bar.
        EXPECT_EQ(png.at(across, client.bottom - arrow / 2 - 1), c.arrow) << "the down arrow";
        DestroyWindow(list);
    }
    DestroyWindow(parent);
}

// A 32 by 32 icon file: red on the left half, blue on the right, its top left 8 by 8 masked.
std::string halves_icon() {
    constexpr std::uint32_t side = 32;
    constexpr std::uint32_t mask_stride = 4;
    // Header, colours and mask: 40 + 4096 + 128 = 4264 bytes.
    constexpr std::uint32_t image_size = 40 + side * side * 4 + side * mask_stride;
    // Each value is written in the given number of bytes. The first three fields take 6 bytes and
    // the next six take 16, hence the image offset of 22. The image's own header gives a height of
    // 64, because it counts colour rows and mask rows together.
    const struct {
        std::uint32_t value;
        int size;
    } header[] = {
        {0, 2}, {1, 2}, {1, 2},                                   // an icon file of one image
        {side | side << 8, 2}, {0, 2}, {1, 2}, {32, 2},           // its size, planes and bits
        {image_size, 4}, {22, 4},                                 // its length and offset
        {40, 4}, {side, 4}, {side * 2, 4}, {1, 2}, {32, 2},      // the image's own header
        {0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4},
    };
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        // Lowest byte first, as icon files store numbers: 0xFF0000 in four bytes becomes 00 00 FF
        // 00, which is blue 0, green 0, red 255 and a zero.
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte));
    };
    for (const auto& field : header) put(field.value, field.size);
    // Rows run bottom up, in the image and in the mask.
    for (std::uint32_t row = 0; row < side; ++row) {
        for (std::uint32_t column = 0; column < side; ++column) put(column < side / 2 ? 0xFF0000 : 0x0000FF, 4);
    }
    // A set mask bit means transparent. The 0xFF byte goes out first, so it covers the leftmost
    // eight pixels, and the top eight rows come last. The counter is signed because the loop ends
    // at -1.
    for (int row = side - 1; row >= 0; --row) put(row < 8 ? 0x000000FF : 0, mask_stride);
    return bytes;
}

// The 32 by 32 icon is drawn at 16 by 16, so its features halve: the mask covers 4 by 4 pixels and
// blue starts at column 8.
TEST_F(Snapshots, ACaptionWithASystemMenuShowsTheWindowsIconAtTheSmallSize) {
    folder.write("halves.ico", halves_icon());
    const std::string path = folder.path("halves.ico");
    const auto icon = static_cast<HICON>(
        LoadImageW(nullptr, std::u16string(path.begin(), path.end()).c_str(), IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
    ASSERT_NE(icon, nullptr);
    const HWND with_menu = CreateWindowExW(0, u"GradientPainter", u"Snap", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU |
                                           WS_VISIBLE, 50, 60, 120, 90, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(SendMessageW(with_menu, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)), 0);
    // ICON_SMALL reports just what was set for it, while ICON_SMALL2 falls back to the big icon.
    EXPECT_EQ(SendMessageW(with_menu, WM_GETICON, ICON_SMALL, 0), 0) << "no small icon was given";
    EXPECT_EQ(SendMessageW(with_menu, WM_GETICON, ICON_SMALL2, 0), reinterpret_cast<LRESULT>(icon));
    // The frame gets the same icon, so if its caption shows none, the missing WS_SYSMENU is the
    // reason.
    SendMessageW(frame, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    ASSERT_TRUE(win32::user::snapshot(with_menu, folder.path("menu.png")));
    ASSERT_TRUE(win32::user::snapshot(frame, folder.path("frame.png")));
    DestroyWindow(with_menu);
    DestroyIcon(icon);

    // The icon's box: 2 pixels into the caption, centred in its height.
    const POINT offset = client_offset();
    const int left = offset.x + 2;
    // The caption's top plus half the spare height: a caption of 18 pixels would leave one pixel
    // above the icon.
    const int top = offset.y - GetSystemMetrics(SM_CYCAPTION) + (GetSystemMetrics(SM_CYCAPTION) - 16) / 2;
    const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION);
    const Png shown = read_png(folder.path("menu.png"));
    // Points on both sides of the boundaries: column 3 is the last masked one and 4 the first red,
    // 7 the last red and 8 the first blue, while -1 and 16 lie just outside.
    const struct {
        int x;
        int y;
        COLORREF colour;
    } pixels[] = {
        {0, 0, caption},                   // masked
        {3, 3, caption},
        {4, 3, RGB(255, 0, 0)},
        {7, 15, RGB(255, 0, 0)},
        {8, 0, RGB(0, 0, 255)},
        {15, 15, RGB(0, 0, 255)},
        {16, 8, caption},                  // the gap before the title
        {-1, 8, caption},
    };
    for (const auto& pixel : pixels) {
        SCOPED_TRACE(std::to_string(pixel.x) + "," + std::to_string(pixel.y));
        EXPECT_EQ(shown.at(left + pixel.x, top + pixel.y), pixel.colour);
    }
    // Without a system menu the title starts there.
    const Png plain = read_png(folder.path("frame.png"));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_NE(plain.at(left + x, top + y), RGB(255, 0, 0)) << x << "," << y;
            ASSERT_NE(plain.at(left + x, top + y), RGB(0, 0, 255)) << x << "," << y;
        }
    }
}

// A snapshot step while a box waits pictures the box, centred over the window it opened over, and
// leaves the answer to the step after it.
TEST_F(Snapshots, AWaitingBoxIsInThePictureOverItsWindow) {
    std::vector<std::string> failures;
    win32::user::start_test([&failures](const std::string& message) { failures.push_back(message); });
    ScopedEnvironment environment;
    environment.set("WIN32_SNAPSHOT_DIR", folder.path("").c_str());
    const HWND owner = CreateWindowExW(0, u"GradientPainter", u"Owner", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0,
                                       400, 300, nullptr, nullptr, nullptr, nullptr);
    // The steps are queued first because MessageBoxW does not return until the box is answered.
    // They run in order: the picture, written as boxed.png in the folder set above, then the NO.
    win32::user::answer("snapshot", {"boxed"});
    win32::user::answer_box("NO");
    EXPECT_EQ(MessageBoxW(owner, u"Save the changes?", u"Question", MB_YESNO | MB_ICONHAND), IDNO);
    // The same window once the box has closed, as the background to compare the first picture
    // with.
    ASSERT_TRUE(win32::user::snapshot(owner, folder.path("owner.png")));
    DestroyWindow(owner);
    win32::user::answer("snapshot", {"alone"});
    win32::user::answer_box("OK");
    EXPECT_EQ(MessageBoxW(nullptr, u"Done.", u"Alone", MB_OK), IDOK);
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty vector.
    EXPECT_TRUE(failures.empty()) << failures.front();

    const Png boxed = read_png(folder.path("boxed.png"));
    const Png plain = read_png(folder.path("owner.png"));
    ASSERT_EQ(boxed.width, 400);
    ASSERT_EQ(boxed.height, 300);
    const RECT box = differing(boxed, plain);
    ASSERT_LT(box.left, box.right) << "the box covers part of the window";
    // An odd remainder cannot be split evenly, so one pixel is allowed: a box 151 wide leaves 249,
    // which is 124 and 125.
    EXPECT_LE(std::abs((box.left) - (400 - box.right)), 1) << "centred across";
    EXPECT_LE(std::abs((box.top) - (300 - box.bottom)), 1) << "centred down";
    EXPECT_GT(count_of(boxed, box, GetSysColor(COLOR_ACTIVECAPTION)), 0) << "its caption bar";
    EXPECT_GT(count_of(boxed, box, RGB(200, 0, 0)), 0) << "its stop icon";
    EXPECT_GT(count_of(boxed, box, GetSysColor(COLOR_BTNTEXT)), 0) << "its text and buttons";

    const Png alone = read_png(folder.path("alone.png"));
    EXPECT_GT(alone.width, 0);
    EXPECT_LT(alone.width, 400) << "a box over no window is the whole picture";
    EXPECT_GT(count_of(alone, {0, 0, alone.width, alone.height}, GetSysColor(COLOR_ACTIVECAPTION)), 0);
}

TEST_F(Snapshots, UnwritableFileFails) {
    EXPECT_FALSE(win32::user::snapshot(frame, folder.path("missing/frame.png")));
    EXPECT_FALSE(win32::user::snapshot(nullptr, folder.path("none.png")));
}

}  // namespace
