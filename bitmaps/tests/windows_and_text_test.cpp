/*
 * Tests the font and text helpers and the search for a child window at a point. Fonts are checked
 * by reading their description back, text sizes against the same sum worked out here from the DC,
 * and the search against a parent with shown, hidden and disabled children. The windows are real
 * ones of a class registered on first use, and each test destroys its own windows and fonts.
 */
#include "loomkit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

LOGFONTA description_of(HFONT font) {
    LOGFONTA description{};
    // GetObjectA answers the number of bytes it stored, so anything but the full size means the
    // handle was no font.
    EXPECT_EQ(GetObjectA(font, sizeof description, &description), static_cast<int>(sizeof description));
    return description;
}

TEST(GetHFont, SizesInPointsOnTheScreen) {
    // The heights hold at 96 pixels an inch, where a point is 4/3 of a pixel: 10 points are 13.33
    // and round to 13, 8 are 10.67 and round to 11. The flags 0x100 and 0x300 have a low byte of 0
    // and count as off; 0x101 and 0x201 have 1.
    const struct {
        const char* why;
        int points, bold, italic, underline, strikeout;
        LONG height, weight;
        BYTE italic_byte, underline_byte, strikeout_byte;
    } cases[] = {
        {"12 points bold", 12, 1, 0, 0, 0, -16, 700, 0, 0, 0},
        {"9 points plain", 9, 0, 0, 0, 0, -12, 400, 0, 0, 0},
        {"only low bytes count", 10, 0x100, 0x101, 0x201, 0x300, -13, 400, 1, 1, 0},
        {"italic, underlined, struck out", 8, 0, 1, 1, 1, -11, 400, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const HFONT font = GetHFont("Arial", c.points, c.bold, c.italic, c.underline, c.strikeout);
        ASSERT_NE(font, nullptr);
        const LOGFONTA description = description_of(font);
        EXPECT_EQ(description.lfHeight, c.height);
        EXPECT_EQ(description.lfWeight, c.weight);
        EXPECT_EQ(description.lfItalic, c.italic_byte);
        EXPECT_EQ(description.lfUnderline, c.underline_byte);
        EXPECT_EQ(description.lfStrikeOut, c.strikeout_byte);
        EXPECT_STREQ(description.lfFaceName, "Arial");
        DeleteObject(font);
    }
}

TEST(GetHFont, CutsALongFaceTo31Characters) {
    const std::string face(40, 'F');
    const HFONT font = GetHFont(face.c_str(), 10, 0, 0, 0, 0);
    ASSERT_NE(font, nullptr);
    // The face field holds 32 characters with the closing null, which leaves 31 of the 40.
    EXPECT_EQ(std::string(description_of(font).lfFaceName), face.substr(0, 31));
    DeleteObject(font);
}

// A top-level window for children to live in.
HWND host_window() {
    // Registering the same class name twice fails, so the static does it once however many tests
    // ask for a window.
    static const bool registered = [] {
        WNDCLASSW host_class{};
        host_class.lpfnWndProc = DefWindowProcW;
        host_class.lpszClassName = u"LoomkitTestHost";
        return RegisterClassW(&host_class) != 0;
    }();
    EXPECT_TRUE(registered);
    return CreateWindowExW(0, u"LoomkitTestHost", u"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                           nullptr, nullptr, nullptr);
}

// Each child is 20 by 20, so one placed at 10, 10 covers 10 to 29 both ways.
HWND child(HWND parent, int x, int y, DWORD style) {
    return CreateWindowExW(0, u"Static", u"", WS_CHILD | style, x, y, 20, 20, parent, nullptr, nullptr, nullptr);
}

// What GetTextSize answers, worked out from the font selected in the DC.
DWORD expected_size(HDC dc, const char* text) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SIZE extent{};
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &extent);
    return static_cast<DWORD>(MAKELONG(extent.cx + (metrics.tmAveCharWidth + metrics.tmMaxCharWidth) / 2,
                                       metrics.tmHeight + metrics.tmDescent));
}

TEST(GetTextSize, MeasuresInTheWindowsFontAndPutsTheDcsBack) {
    const HWND host = host_window();
    const HWND label = child(host, 0, 0, WS_VISIBLE);
    // The two fonts differ in size and weight, so measuring in the wrong one changes the result.
    const HFONT large = GetHFont("DejaVu Sans", 20, 1, 0, 0, 0);
    const HFONT small = GetHFont("DejaVu Sans", 8, 0, 0, 0, 0);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(large), FALSE);
    const HDC dc = CreateCompatibleDC(nullptr);
    // The DC holds the small font before each call, which makes it the font to expect back and the
    // one used for a window without a font.
    const HGDIOBJ original = SelectObject(dc, small);

    const struct {
        const char* why;
        HWND window;
        HFONT measured_in;
        const char* text;
    } cases[] = {
        {"empty text: half the average and maximum widths", label, large, ""},
        {"the window's font", label, large, "Width"},
        {"a window without a font: the DC's font", host, small, "Width"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const DWORD size = GetTextSize(c.window, dc, c.text);
        // SelectObject answers the font it replaces, so this line both checks that the small font
        // came back and selects the font for the expected size.
        EXPECT_EQ(SelectObject(dc, c.measured_in), small) << "the DC has its own font again";
        const DWORD expected = expected_size(dc, c.text);
        // Back to the small font before the next case, which relies on finding it.
        SelectObject(dc, small);
        EXPECT_EQ(size, expected);
        if (*c.text == '\0') {
            // With no text the extent adds nothing, so the width must be the padding alone. It is
            // worked out separately here, in the large font the label was given.
            TEXTMETRICA metrics{};
            SelectObject(dc, large);
            GetTextMetricsA(dc, &metrics);
            SelectObject(dc, small);
            EXPECT_EQ(LOWORD(size), (metrics.tmAveCharWidth + metrics.tmMaxCharWidth) / 2);
        }
    }
    EXPECT_NE(GetTextSize(label, dc, "Width"), GetTextSize(host, dc, "Width")) << "two fonts, two sizes";

    // The fonts can go only once nothing uses them: the DC gets its first font back, and the label
    // that holds the large one is destroyed with its host.
    SelectObject(dc, original);
    DeleteDC(dc);
    DestroyWindow(host);
    DeleteObject(large);
    DeleteObject(small);
}

TEST(GetObjectFromPoint, FindsTheVisibleEnabledChild) {
    const HWND parent = host_window();
    const HWND shown = child(parent, 10, 10, WS_VISIBLE);
    // Hidden, and at the same place as the shown child made below, so a search that stopped at it
    // would miss the right one.
    child(parent, 40, 10, 0);
    child(parent, 70, 10, WS_VISIBLE | WS_DISABLED);
    const HWND under_hidden = child(parent, 40, 10, WS_VISIBLE);
    // Points are relative to the parent. 75, 15 lies in the disabled child and 150, 100 in none,
    // and both give the parent itself; outside the parent the answer is null.
    const struct {
        const char* why;
        int x, y;
        HWND found;
    } cases[] = {
        {"a shown child", 15, 15, shown},
        {"its top left corner", 10, 10, shown},
        {"a hidden child is passed over", 45, 15, under_hidden},
        {"a disabled child is passed over", 75, 15, parent},
        {"no child there", 150, 100, parent},
        {"outside the parent", 1000, 15, nullptr},
        {"left of the parent", -5, 15, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GetObjectFromPoint(parent, c.x, c.y), c.found);
    }
    // Destroying the parent destroys its children too, so they need no calls of their own.
    DestroyWindow(parent);
}

}  // namespace
