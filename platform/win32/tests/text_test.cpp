/*
 * Tests GDI text from arithmetic to pixels: MulDiv rounding, font metrics and descriptions, text
 * extents, DrawTextW layout and the drawn result. Measuring tests get by with a 1 by 1
 * MemoryCanvas, while drawing tests read the canvas back pixel by pixel. Fonts come from
 * make_font, and where one was selected, the stock font replaces it before it is deleted. The last
 * rendering check compares two runs in this process with one in a forked child.
 */
#include <windows.h>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "memory_canvas.h"

namespace {

using win32_test::MemoryCanvas;

constexpr COLORREF white = RGB(255, 255, 255);

// Copies the face together with its terminator, hence the + 1. Nothing checks the length, so the
// name and terminator must fit into lfFaceName.
HFONT make_font(const char16_t* face, LONG height, LONG weight = FW_NORMAL, BYTE italic = 0) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = italic;
    std::memcpy(font.lfFaceName, face, (std::char_traits<char16_t>::length(face) + 1) * sizeof(char16_t));
    return CreateFontIndirectW(&font);
}

// Rows of the canvas that hold any non-white pixel.
std::vector<int> inked_rows(const MemoryCanvas& canvas, int width, int height) {
    std::vector<int> rows;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (canvas.pixel(x, y) != white) {
                rows.push_back(y);
                // One coloured pixel settles the row. Stopping here lists a row once and keeps the
                // list ascending, so front() and back() are the top and bottom of the ink.
                break;
            }
        }
    }
    return rows;
}

// Flattens the canvas row by row, so two results for the same size are equal only if their pixels
// match place by place.
std::vector<COLORREF> pixels_of(const MemoryCanvas& canvas, int width, int height) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(canvas.pixel(x, y));
    }
    return pixels;
}

// Builds a new canvas and font on every call, so equal results can't come from state left in a
// canvas. The sample's 11 characters include an ampersand, which TextOutW draws as it is.
std::vector<COLORREF> render_sample() {
    MemoryCanvas canvas(120, 30);
    const HFONT font = make_font(u"MS Sans Serif", -13);
    SelectObject(canvas.dc(), font);
    TextOutW(canvas.dc(), 2, 2, u"Quill & ink", 11);
    SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    return pixels_of(canvas, 120, 30);
}

TEST(MulDiv, RoundsHalfAwayFromZero) {
    // 8 * 96 / 72 is 10.67 and gives 11, while 10 * 96 / 72 is 13.33 and gives 13. The halves 1.5
    // and -1.5 go to 2 and -2. A zero denominator and a result too big for an int, such as
    // 0x40000000 * 4, both give -1.
    struct Case {
        int number, numerator, denominator, expected;
    } cases[] = {
        {8, 96, 72, 11},   {9, 96, 72, 12},   {10, 96, 72, 13}, {12, 96, 72, 16}, {-8, 96, 72, -11},
        {3, 1, 2, 2},      {-3, 1, 2, -2},    {5, 3, 0, -1},    {0x40000000, 4, 1, -1},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(MulDiv(each.number, each.numerator, each.denominator), each.expected)
            << each.number << "*" << each.numerator << "/" << each.denominator;
    }
    // Negating the result matches the -8 row above, because rounding is symmetric about zero. Font
    // heights are commonly computed this way, as -MulDiv(points, dpi, 72).
    EXPECT_EQ(-MulDiv(8, 96, 72), -11);
}

TEST(Fonts, HeightsMeanCharacterOrCellHeight) {
    MemoryCanvas canvas(1, 1);
    for (const LONG height : {-11, -13, -16, -24}) {
        const HFONT font = make_font(u"Arial", height);
        SelectObject(canvas.dc(), font);
        TEXTMETRICW metrics{};
        ASSERT_TRUE(GetTextMetricsW(canvas.dc(), &metrics));
        // The cell height includes the internal leading, so taking that off leaves the character
        // height: a request of -13 must give exactly 13.
        EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, -height) << "negative: character height";
        SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
    for (const LONG height : {13, 16, 20}) {
        const HFONT font = make_font(u"Arial", height);
        SelectObject(canvas.dc(), font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(canvas.dc(), &metrics);
        // Here the request covers the leading as well. The font may come out up to two pixels
        // smaller but not larger: for 16, heights 14 to 16 pass.
        EXPECT_LE(metrics.tmHeight, height) << "positive: cell height";
        EXPECT_GE(metrics.tmHeight, height - 2);
        SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
}

TEST(Fonts, FacesMapToTheirDejaVuFamily) {
    MemoryCanvas canvas(1, 1);
    struct Case {
        const char16_t* face;
        bool fixed;
    } cases[] = {{u"Courier", true}, {u"courier new", true}, {u"MS Sans Serif", false}, {u"Times New Roman", false}};
    for (const Case& each : cases) {
        const HFONT font = make_font(each.face, -13);
        SelectObject(canvas.dc(), font);
        SIZE narrow{};
        SIZE wide{};
        GetTextExtentPoint32W(canvas.dc(), u"iiii", 4, &narrow);
        GetTextExtentPoint32W(canvas.dc(), u"WWWW", 4, &wide);
        // Four narrow and four wide letters are equally long only in a fixed-pitch font. The
        // failure message shows the first three letters of the face, so a face in the table needs
        // at least three.
        EXPECT_EQ(narrow.cx == wide.cx, each.fixed) << std::string(each.face, each.face + 3);
        TEXTMETRICW metrics{};
        GetTextMetricsW(canvas.dc(), &metrics);
        // TMPF_FIXED_PITCH works against its name: the bit is set for variable-pitch fonts and
        // clear for fixed-pitch ones.
        EXPECT_EQ((metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, each.fixed);
        SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
}

TEST(Fonts, GetObjectGivesTheDescriptionBack) {
    const HFONT font = make_font(u"Courier", -12, FW_BOLD, 1);
    LOGFONTW wide{};
    ASSERT_EQ(GetObjectW(font, sizeof wide, &wide), static_cast<int>(sizeof wide));
    EXPECT_EQ(wide.lfHeight, -12);
    EXPECT_EQ(wide.lfWeight, FW_BOLD);
    EXPECT_EQ(std::u16string(wide.lfFaceName), u"Courier");
    LOGFONTA narrow{};
    // The same font, made from a wide description, must also be readable as the narrow structure,
    // with the face name converted.
    ASSERT_EQ(GetObjectA(font, sizeof narrow, &narrow), static_cast<int>(sizeof narrow));
    EXPECT_STREQ(narrow.lfFaceName, "Courier");
    EXPECT_EQ(narrow.lfItalic, 1);
    // Four bytes can't hold the structure, and the answer is 0, not a partial count.
    EXPECT_EQ(GetObjectW(font, 4, &wide), 0) << "too small a buffer";
    DeleteObject(font);
}

TEST(Fonts, ExtentIsTheSumOfAdvances) {
    MemoryCanvas canvas(1, 1);
    SIZE whole{};
    SIZE first{};
    SIZE second{};
    SIZE empty{};
    GetTextExtentPoint32W(canvas.dc(), u"AV", 2, &whole);
    GetTextExtentPoint32W(canvas.dc(), u"A", 1, &first);
    GetTextExtentPoint32W(canvas.dc(), u"V", 1, &second);
    GetTextExtentPoint32W(canvas.dc(), u"", 0, &empty);
    // Letter pairs such as "AV" are where kerning would show: it would make the pair narrower than
    // its two letters measured singly.
    EXPECT_EQ(whole.cx, first.cx + second.cx) << "no kerning";
    TEXTMETRICW metrics{};
    GetTextMetricsW(canvas.dc(), &metrics);
    EXPECT_EQ(empty.cx, 0);
    // An empty string has no width but still takes the height of a line.
    EXPECT_EQ(empty.cy, metrics.tmHeight);
    SIZE narrow{};
    EXPECT_TRUE(GetTextExtentPoint32A(canvas.dc(), "AV", 2, &narrow));
    EXPECT_EQ(narrow.cx, whole.cx);
}

// DT_VCENTER counts only together with DT_SINGLELINE. Without it the ink must end above the
// returned text height, at the top of the 100-pixel rectangle. With it the ink must lie within
// rows 31 to 69.
TEST(DrawText, VerticalPlacementNeedsSingleLine) {
    struct Case {
        UINT format;
        bool centred;
    } cases[] = {{DT_CENTER | DT_VCENTER, false}, {DT_CENTER | DT_VCENTER | DT_SINGLELINE, true}};
    for (const Case& each : cases) {
        MemoryCanvas canvas(100, 100);
        RECT rect{0, 0, 100, 100};
        const int height = DrawTextW(canvas.dc(), u"A", -1, &rect, each.format);
        const auto rows = inked_rows(canvas, 100, 100);
        ASSERT_FALSE(rows.empty());
        if (each.centred) {
            EXPECT_GT(rows.front(), 30);
            EXPECT_LT(rows.back(), 70);
        } else {
            EXPECT_LT(rows.back(), height) << "stays in the first line at the top";
        }
    }
}

// Draws the same word with and without the prefix at the same place, so the pixels that differ are
// the underline. They must lie left of the width of "O", since the text starts at column 0.
TEST(DrawText, AmpersandUnderlinesTheNextLetter) {
    MemoryCanvas marked(60, 30);
    MemoryCanvas plain(60, 30);
    RECT rect{0, 0, 60, 30};
    DrawTextW(marked.dc(), u"&OK", -1, &rect, DT_LEFT | DT_TOP);
    RECT calc{0, 0, 0, 0};
    DrawTextW(plain.dc(), u"OK", -1, &rect, DT_LEFT | DT_TOP);
    SIZE o{};
    GetTextExtentPoint32W(plain.dc(), u"O", 1, &o);
    std::vector<int> changed_columns;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 60; ++x) {
            if (marked.pixel(x, y) != plain.pixel(x, y)) changed_columns.push_back(x);
        }
    }
    ASSERT_FALSE(changed_columns.empty()) << "the mnemonic is underlined";
    for (const int x : changed_columns) EXPECT_LT(x, o.cx) << "only under the O";
    // DT_CALCRECT draws nothing and writes the measured size into the rectangle, so the right edge
    // serves as the text width from here on.
    DrawTextW(plain.dc(), u"&OK", -1, &calc, DT_CALCRECT | DT_NOPREFIX);
    RECT bare{0, 0, 0, 0};
    DrawTextW(plain.dc(), u"OK", -1, &bare, DT_CALCRECT);
    EXPECT_GT(calc.right, bare.right) << "DT_NOPREFIX keeps the ampersand";
    RECT doubled{0, 0, 0, 0};
    // With prefixes on, "A&&B" must measure the same as a literal "A&B" with prefixes off.
    DrawTextW(plain.dc(), u"A&&B", -1, &doubled, DT_CALCRECT);
    RECT shown{0, 0, 0, 0};
    DrawTextW(plain.dc(), u"A&B", -1, &shown, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(doubled.right, shown.right) << "&& is one ampersand";
}

TEST(DrawText, WordBreakWrapsToTheWidth) {
    MemoryCanvas canvas(1, 1);
    TEXTMETRICW metrics{};
    GetTextMetricsW(canvas.dc(), &metrics);
    RECT rect{0, 0, 60, 0};
    // The rectangle gives the width to wrap at, and its zero height doesn't limit the result. More
    // than one line height proves that a break took place.
    const int height = DrawTextW(canvas.dc(), u"one two three four", -1, &rect, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GT(height, metrics.tmHeight);
    EXPECT_LE(rect.right, 60);
    RECT single{0, 0, 60, 0};
    // On a single line the width of 60 causes no wrapping, so the height stays that of one line.
    EXPECT_EQ(DrawTextW(canvas.dc(), u"one two three four", -1, &single, DT_SINGLELINE | DT_CALCRECT), metrics.tmHeight);
}

TEST(TextOutput, RendersIdenticallyTwiceAndInAnotherProcess) {
    const auto first = render_sample();
    EXPECT_EQ(render_sample(), first);
    // Two blank canvases would also be equal, so this makes sure that the comparisons are about
    // real ink.
    EXPECT_NE(std::count(first.begin(), first.end(), white), static_cast<long>(first.size())) << "text was drawn";

    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::vector<COLORREF> pixels = render_sample();
        const auto* bytes = reinterpret_cast<const char*>(pixels.data());
        std::size_t left = pixels.size() * sizeof(COLORREF);
        while (left) {
            // A write to a pipe may take fewer bytes than offered, so the loop moves on by what
            // was accepted until the whole image is sent.
            const ssize_t written = write(pipe_ends[1], bytes, left);
            if (written <= 0) _exit(1);
            bytes += written;
            left -= static_cast<std::size_t>(written);
        }
        // _exit ends the child at once. A normal return would carry on running the parent's tests
        // in the child, and exit() could flush copied output buffers a second time.
        _exit(0);
    }
    // The parent has to close its own write end before reading. Otherwise a child that stops early
    // would never lead to end of file, and read would block for good.
    close(pipe_ends[1]);
    std::vector<COLORREF> other(first.size());
    auto* bytes = reinterpret_cast<char*>(other.data());
    std::size_t left = other.size() * sizeof(COLORREF);
    while (left) {
        const ssize_t got = read(pipe_ends[0], bytes, left);
        // End of file or an error leaves the loop with bytes outstanding, so a child that failed
        // shows up in the check that left is 0.
        if (got <= 0) break;
        bytes += got;
        left -= static_cast<std::size_t>(got);
    }
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(other, first);
}

TEST(TextOutput, OpaqueRectangleAndClipping) {
    MemoryCanvas canvas(40, 20);
    SetBkColor(canvas.dc(), RGB(0, 0, 255));
    const RECT box{0, 0, 10, 20};
    // ETO_OPAQUE fills the box with the background colour and ETO_CLIPPED confines the letters to
    // it. Right and bottom edges are exclusive, so (9, 19) is the last pixel inside and column 12
    // must stay white.
    ExtTextOutW(canvas.dc(), 0, 0, ETO_OPAQUE | ETO_CLIPPED, &box, u"WWWW", 4, nullptr);
    EXPECT_EQ(canvas.pixel(9, 19), RGB(0, 0, 255));
    for (int y = 0; y < 20; ++y) EXPECT_EQ(canvas.pixel(12, y), white) << "clipped at the rectangle";
}

}  // namespace
