/*
 * Runs ChooseFontW against scripted answers and checks what it writes into the caller's LOGFONTW
 * and CHOOSEFONTW. Each case queues its steps, opens the dialog with the same Tahoma start font
 * and compares the results, the failures and the recorded box. Cancelling and script errors must
 * leave the start font and colour as they were. A last test passes a wrong structure size and
 * expects a refusal before a dialog opens.
 */
#include <windows.h>

#include <commdlg.h>
#include <gtest/gtest.h>
#include <text/utf.h>

#include <string>
#include <utility>
#include <vector>

#include "message_log.h"

namespace {

using win32_test::MessageLog;
using Entries = std::vector<std::string>;
using Steps = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Holds the steps and the state expected after the call. For a dialog that returns FALSE these are
// the start values, with a point size of 0.
struct FontCase {
    const char* name;
    Steps steps;
    BOOL result;
    std::string face;
    LONG height;
    LONG weight;
    BYTE italic;
    BYTE underline;
    INT point_size;  // tenths
    COLORREF colour;
    Entries failures;
};

class FontDialog : public testing::Test {
protected:
    void SetUp() override { log.reset(); }
    void TearDown() override { log.destroy_all(); }

    MessageLog& log = MessageLog::instance();
};

// Three different parts, so that a mix-up of red and blue would show in the box text "#010203".
constexpr COLORREF start_colour = RGB(1, 2, 3);

TEST_F(FontDialog, FillsTheFontFromTheAnswer) {
    // Heights follow from points * 96 / 72 and are negative because they measure the characters
    // without internal leading. So 12 points give -16, 10.5 give -14, and 8 give 10.67, rounded to
    // -11. In the other direction the start height of -13 is 9.75 points, reported as 98 tenths
    // and shown as 9.8. The case with a single argument has spaces in its face name, which
    // therefore reaches up to the number. "#FF8000" names red first, as RGB(255, 128, 0) does.
    const FontCase cases[] = {
        {"face and points",
         {{"choose_font", {"Arial", "12"}}},
         TRUE,
         "Arial",
         -16,
         FW_NORMAL,
         0,
         0,
         120,
         start_colour,
         {}},
        {"style words and a colour",
         {{"choose_font", {"Courier", "8", "bold", "italic", "#FF8000"}}},
         TRUE,
         "Courier",
         -11,
         FW_BOLD,
         1,
         0,
         80,
         RGB(255, 128, 0),
         {}},
        {"one argument holds the whole font",
         {{"choose_font", {"MS Sans Serif 10.5 underline"}}},
         TRUE,
         "MS Sans Serif",
         -14,
         FW_NORMAL,
         0,
         1,
         105,
         start_colour,
         {}},
        {"OK without an answer keeps the start font",
         {{"key", {"Enter"}}},
         TRUE,
         "Tahoma",
         -13,
         FW_NORMAL,
         0,
         0,
         98,
         start_colour,
         {}},
        {"no argument cancels", {{"choose_font", {}}}, FALSE, "Tahoma", -13, FW_NORMAL, 0, 0, 0, start_colour, {}},
        {"points that are no number are a script error",
         {{"choose_font", {"Arial", "big"}}},
         FALSE,
         "Tahoma",
         -13,
         FW_NORMAL,
         0,
         0,
         0,
         start_colour,
         {"win32: font dialog \"Font\": bad points: big"}},
        {"an unknown style word is a script error",
         {{"choose_font", {"Arial", "9", "wide"}}},
         FALSE,
         "Tahoma",
         -13,
         FW_NORMAL,
         0,
         0,
         0,
         start_colour,
         {"win32: font dialog \"Font\": no font style or colour: wide"}},
        {"the script ends while the dialog waits",
         {},
         FALSE,
         "Tahoma",
         -13,
         FW_NORMAL,
         0,
         0,
         0,
         start_colour,
         {"win32: nothing scripted: font dialog \"Font\" waits for the user"}},
    };
    for (const FontCase& font_case : cases) {
        log.reset();
        const HWND owner = log.create(u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        // The answers must be queued before ChooseFontW, which does not return while its dialog is
        // open.
        for (const auto& [step, arguments] : font_case.steps) win32::user::answer(step, arguments);
        LOGFONTW font{};
        font.lfHeight = -13;
        font.lfWeight = FW_NORMAL;
        font.lfCharSet = 1;
        std::u16string start = u"Tahoma";
        // Copies six characters without a terminator; the structure was zeroed, so the name still
        // ends properly.
        std::copy(start.begin(), start.end(), font.lfFaceName);
        CHOOSEFONTW choose{};
        choose.lStructSize = sizeof choose;
        choose.hwndOwner = owner;
        choose.lpLogFont = &font;
        // CF_INITTOLOGFONTSTRUCT makes the dialog start from font, which the case that just
        // presses Enter depends on. CF_EFFECTS brings in underline and colour.
        choose.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
        choose.rgbColors = start_colour;
        EXPECT_EQ(ChooseFontW(&choose), font_case.result) << font_case.name;
        EXPECT_EQ(text::utf16_to_utf8(font.lfFaceName), font_case.face) << font_case.name;
        EXPECT_EQ(font.lfHeight, font_case.height) << font_case.name;
        EXPECT_EQ(font.lfWeight, font_case.weight) << font_case.name;
        EXPECT_EQ(font.lfItalic, font_case.italic) << font_case.name;
        EXPECT_EQ(font.lfUnderline, font_case.underline) << font_case.name;
        // No answer names a character set, so the caller's value has to survive each case.
        EXPECT_EQ(font.lfCharSet, 1) << font_case.name;
        EXPECT_EQ(choose.iPointSize, font_case.point_size) << font_case.name;
        EXPECT_EQ(choose.rgbColors, font_case.colour) << font_case.name;
        // Zero even where the result is FALSE: a cancelled dialog and a script error do not count
        // as a dialog error, unlike the wrong size in the next test.
        EXPECT_EQ(CommDlgExtendedError(), 0u) << font_case.name;
        EXPECT_EQ(log.failures, font_case.failures) << font_case.name;
        EXPECT_TRUE(IsWindowEnabled(owner)) << font_case.name;
        const auto boxes = win32::user::boxes();
        ASSERT_EQ(boxes.size(), 1u) << font_case.name;
        // The same text for every case, because the box describes the start font and not the
        // answer.
        EXPECT_EQ(boxes[0].text, "font dialog\nface: Tahoma\npoints: 9.8\nstyle: regular\ncolour: #010203");
    }
}

TEST_F(FontDialog, RefusesADescriptionOfAnotherSize) {
    LOGFONTW font{};
    CHOOSEFONTW choose{};
    // The size tells the function which layout the caller uses, so a mismatch must be refused
    // before other fields are relied on.
    choose.lStructSize = sizeof choose - 4;
    choose.lpLogFont = &font;
    EXPECT_FALSE(ChooseFontW(&choose));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
    EXPECT_TRUE(win32::user::boxes().empty()) << "no dialog opened";
}

}  // namespace
