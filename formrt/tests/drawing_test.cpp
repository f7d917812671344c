#include "loomrun/drawing.h"
#include "testing/temp_folder.h"
#include "text/utf.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string utf8(const char16_t* text) { return text::utf16_to_utf8(text); }

TEST(Geometry, RectanglesGrowShrinkAndComeFromSizes) {
    RECT rect;
    rect_from_size(&rect, 10, 20, 30, 40);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right, 40);
    EXPECT_EQ(rect.bottom, 60);
    rect_inflate(&rect, -2, -2);
    EXPECT_EQ(rect.left, 12);
    EXPECT_EQ(rect.top, 22);
    EXPECT_EQ(rect.right, 38);
    EXPECT_EQ(rect.bottom, 58);
    EXPECT_EQ(rect_inflate(&rect, 3, 1)->left, 9);
}

TEST(Geometry, PixelsBecomeDialogUnitsOfTheBaseUnits) {
    const LONG base = GetDialogBaseUnits();
    EXPECT_EQ(pixels_to_dialog_x(100), 100 * 4 / LOWORD(base));
    EXPECT_EQ(pixels_to_dialog_y(100), 100 * 8 / HIWORD(base));
}

class DrawingWindows : public ::testing::Test {
protected:
    ~DrawingWindows() override {
        for (HWND window : made_) DestroyWindow(window);
    }
    HWND window(int x, int y, int width, int height) {
        const HWND made = CreateWindowExW(0, u"STATIC", u"", WS_POPUP, x, y, width, height, nullptr, nullptr,
                                          nullptr, nullptr);
        made_.push_back(made);
        return made;
    }
    static RECT rect_of(HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }

private:
    std::vector<HWND> made_;
};

TEST_F(DrawingWindows, CentringDecidesEachAxisOnItsOwn) {
    const HWND reference = window(100, 100, 400, 300);
    const HWND tall = window(0, 0, 200, 500);
    const int screen_height = GetSystemMetrics(SM_CYSCREEN);

    center_window(tall, reference);
    EXPECT_EQ(rect_of(tall).left, 200) << "narrower than the reference: over it";
    EXPECT_EQ(rect_of(tall).top, (screen_height - 500) / 2) << "taller than the reference: over the screen";
    EXPECT_EQ(rect_of(tall).right - rect_of(tall).left, 200);

    center_window(tall, nullptr);
    EXPECT_EQ(rect_of(tall).left, (GetSystemMetrics(SM_CXSCREEN) - 200) / 2);
}

TEST(FontStyles, StyleBitsAndFaceFillTheDescription) {
    struct Case {
        int style;
        LONG weight;
        bool italic, underline, strikeout;
    };
    for (const Case& c : {Case{0, 400, false, false, false}, Case{15, 700, true, true, true},
                          Case{2, 400, true, false, false}, Case{8, 400, false, false, true}}) {
        SCOPED_TRACE(c.style);
        LOGFONTW font;
        fill_logfont(&font, u"Arial", 8, c.style);
        EXPECT_EQ(font.lfWeight, c.weight);
        EXPECT_EQ(font.lfItalic != 0, c.italic);
        EXPECT_EQ(font.lfUnderline != 0, c.underline);
        EXPECT_EQ(font.lfStrikeOut != 0, c.strikeout);
        EXPECT_EQ(font.lfCharSet, 0);
        EXPECT_EQ(font.lfHeight, -MulDiv(8, 96, 72)) << "8 points on a screen of 96 pixels an inch";
    }
    const std::u16string long_face(40, u'F');
    LOGFONTW font;
    fill_logfont(&font, long_face.c_str(), 10, 0);
    EXPECT_EQ(std::u16string(font.lfFaceName), long_face.substr(0, 31));
}

TEST_F(DrawingWindows, WindowFontIsMadeAndSent) {
    const HWND target = window(0, 0, 50, 20);
    const gdi::OwnedFont font = set_window_font(target, u"Ms Sans Serif", 8, font_style_bold);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(target, WM_GETFONT, 0, 0)), font.get());
}

TEST(FileNames, FolderPartsAreFoundInEverySpelling) {
    struct Case {
        const char16_t* name;
        bool has_folder;
    };
    for (const Case& c : {Case{u"/x.vlf", true}, Case{u"a/b", true}, Case{u"C:x", true}, Case{u"\\a", false},
                          Case{u"a\\b", true}, Case{u"ab", false}, Case{u"C:", false}, Case{u"", false},
                          Case{nullptr, false}}) {
        EXPECT_EQ(path_has_folder(c.name), c.has_folder) << (c.name ? utf8(c.name) : "<null>");
    }
}

TEST(FileNames, ExistenceIsFoundByNameOrPattern) {
    TempFolder folder;
    folder.write("Grüße.vlf", "x");
    const auto wide = [&](const std::string& name) { return text::utf8_to_utf16(folder.path(name)); };

    EXPECT_TRUE(file_exists(wide("Grüße.vlf").c_str()));
    EXPECT_TRUE(file_exists(wide("*.vlf").c_str()));
    EXPECT_TRUE(file_exists(wide("Gr??e.*").c_str()));
    EXPECT_TRUE(file_exists(wide("").c_str())) << "the folder itself";
    EXPECT_FALSE(file_exists(wide("*.txt").c_str()));
    EXPECT_FALSE(file_exists(wide("other.vlf").c_str()));
    EXPECT_FALSE(file_exists(nullptr));
}

TEST(FileNames, OwnResourcesAreTheProgramsOwn) {
    EXPECT_TRUE(has_own_resource(RT_STRING)) << "the program holds the runtime's string table";
    EXPECT_FALSE(has_own_resource(u"VLF1"));
}

TEST(FileNames, UpperCaseFollowsUnicode) {
    std::u16string text = u"straße äöü 😀 abc";
    EXPECT_EQ(upper_case(text.data()), text.data());
    EXPECT_EQ(text, u"STRAßE ÄÖÜ 😀 ABC");
    EXPECT_EQ(upper_case(nullptr), nullptr);
}

// A device context with a font whose characters are all one width.
class TextFit : public ::testing::Test {
protected:
    TextFit() {
        LOGFONTW description{};
        description.lfHeight = -13;
        std::u16string_view(u"Courier New").copy(description.lfFaceName, LF_FACESIZE - 1);
        font_ = CreateFontIndirectW(&description);
        previous_ = SelectObject(dc_, font_);
        SIZE size{};
        GetTextExtentPoint32W(dc_, u"a", 1, &size);
        w = size.cx;
    }
    ~TextFit() override {
        SelectObject(dc_, previous_);
        DeleteObject(font_);
        DeleteDC(dc_);
    }

    struct Fit {
        std::u16string text;
        int answer;
    };
    Fit fit(const char16_t* original, int max, int width) {
        std::u16string buffer(original);
        buffer.resize(std::max<std::size_t>(buffer.size(), max) + 1, 0);
        const int answer = fit_text_ellipsis(dc_, buffer.data(), max, width);
        return {std::u16string(buffer.c_str()), answer};
    }

    int w = 0;

private:
    HDC dc_ = CreateCompatibleDC(nullptr);
    HFONT font_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

TEST_F(TextFit, LongTextEndsWithAnEllipsis) {
    ASSERT_GT(w, 0);
    struct Case {
        const char* name;
        int max;
        int width;
        const char16_t* text;
        int answer;
    };
    const Case cases[] = {
        {"shortened", 50, 8 * w + 4, u"abcde...", 1},
        {"width below the margin", 50, 3, u"abcdefghijkl", 0},
        {"fits", 50, 12 * w + 4, u"abcdefghijkl", 0},
        {"only max - 1 characters are measured", 6, 8 * w + 4, u"abcdefghijkl", 0},
        {"shortened within max", 6, 4 * w + 4, u"a...", 1},
        {"nothing fits", 50, 2 * w + 4, u"abcdefghijkl", 0},
    };
    for (const Case& c : cases) {
        const Fit result = fit(u"abcdefghijkl", c.max, c.width);
        EXPECT_EQ(utf8(result.text.c_str()), utf8(c.text)) << c.name;
        EXPECT_EQ(result.answer, c.answer) << c.name;
    }
}

}  // namespace
