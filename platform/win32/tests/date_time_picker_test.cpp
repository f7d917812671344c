/*
 * Checks the date and time picker: the text it shows, the dates it accepts, how keys and clicks
 * edit single fields, its check box and its painting. The fixture registers the control class once
 * and gives each test a fresh host, in which create() places a picker that shows a fixed date
 * unless told otherwise. The host writes each change notice to the shared trace as text, so a test
 * can compare flags, date, weekday and order in one go. Dates set by message must leave no trace;
 * dates changed by the user must leave one line for each change.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "control_host.h"
#include "message_log.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int picker_id = 12;
constexpr COLORREF host_colour = RGB(240, 230, 140);
// SYSTEMTIME puts the day of the week before the day of the month, so the 2 is Tuesday, counted
// from Sunday as 0, and the 16 is the day.
constexpr SYSTEMTIME tuesday{2004, 3, 2, 16, 14, 5, 9, 0};  // 16 March 2004, 14:05:09

// Each DTN_DATETIMECHANGE as "<flags> <yyyy-mm-dd hh:mm:ss> <day of week>".
Trace trace;
HBRUSH host_brush = nullptr;

// The weekday is printed as stored, not worked out here, so a picker that leaves it stale fails
// the comparison. Milliseconds are left out.
std::string date_text(const SYSTEMTIME& date) {
    char text[64];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u %u", date.wYear, date.wMonth, date.wDay, date.wHour,
                  date.wMinute, date.wSecond, date.wDayOfWeek);
    return text;
}

// Takes every WM_NOTIFY for a date change, and the checks on code and id fail the running test if
// another notice arrives. The brush returned for WM_CTLCOLOREDIT is what the picker is expected to
// paint its background with.
LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NOTIFY: {
            const auto& notice = *reinterpret_cast<const NMDATETIMECHANGE*>(lparam);
            EXPECT_EQ(notice.nmhdr.code, DTN_DATETIMECHANGE);
            EXPECT_EQ(notice.nmhdr.idFrom, static_cast<UINT_PTR>(picker_id));
            trace.push_back(std::to_string(notice.dwFlags) + " " + date_text(notice.st));
            return 0;
        }
        case WM_CTLCOLOREDIT: return reinterpret_cast<LRESULT>(host_brush);
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

std::u16string shown(HWND picker) {
    char16_t text[64] = {};
    GetWindowTextW(picker, text, 64);
    return text;
}

// Only for a picker that has a date: with its check box cleared the answer is GDT_NONE and the
// test fails here.
SYSTEMTIME date_of(HWND picker) {
    SYSTEMTIME date{};
    EXPECT_EQ(SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date)), GDT_VALID);
    return date;
}

class DateTimePicker : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX dates{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES};
        // The picker's window class exists only after this call, so it has to come before the
        // first create().
        ASSERT_TRUE(InitCommonControlsEx(&dates));
        host_brush = CreateSolidBrush(host_colour);
    }

    void SetUp() override {
        log.reset();
        host = create_control_host(u"DateTimePickerHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        DestroyWindow(host);
        trace.clear();
    }

    // A picker at (10, 10), 200 by 24, showing the date in the format.
    HWND create(DWORD style = 0, const char16_t* format = nullptr, const SYSTEMTIME& date = tuesday) {
        const HWND picker = CreateWindowExW(0, DATETIMEPICK_CLASSW, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10,
                                            10, 200, 24, host, reinterpret_cast<HMENU>(picker_id), nullptr, nullptr);
        // Without a format the picker keeps the one its style implies. The date is set last and
        // replaces the clock's date that a new picker starts with.
        if (format) SendMessageW(picker, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(format));
        SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&date));
        return picker;
    }

    // Where the user clicks to reach the text after `before` in the picker's default font.
    static std::string point_after(HWND picker, const char16_t* before) {
        const HDC dc = GetDC(picker);
        SIZE size{};
        GetTextExtentPoint32W(dc, before, static_cast<int>(std::char_traits<char16_t>::length(before)), &size);
        ReleaseDC(picker, dc);
        // In host coordinates: 10 for the picker's left edge, 2 for the inset of its text, the
        // width of the text before, and 3 more to land inside the next character. A text 50 wide
        // gives "@65,22", and y 22 is the middle of the 24-pixel picker at y 10.
        return "@" + std::to_string(10 + 2 + size.cx + 3) + ",22";
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
};

struct FormatCase {
    DWORD style;
    const char16_t* format;
    std::u16string shown;
};

TEST_F(DateTimePicker, ShowsTheDateInItsFormat) {
    // A null format tests the style's own. Quoted text is shown as it stands, and a doubled quote
    // inside it gives one quote, so 'o''clock' becomes o'clock. A single t gives the first letter
    // of the PM mark, and tt the whole.
    const FormatCase cases[] = {
        {0, nullptr, u"2004-03-16"},
        {DTS_TIMEFORMAT, nullptr, u"14:05:09"},
        {DTS_LONGDATEFORMAT, nullptr, u"Tuesday, March 16, 2004"},
        {0, u"dd.MM.yyyy", u"16.03.2004"},
        {0, u"d/M/yy", u"16/3/04"},
        {0, u"ddd d MMM", u"Tue 16 Mar"},
        {0, u"dddd, MMMM d", u"Tuesday, March 16"},
        {0, u"H:mm:ss", u"14:05:09"},
        {0, u"hh:mm t", u"02:05 P"},
        {0, u"h tt", u"2 PM"},
        {0, u"'Day' d, 'o''clock' H", u"Day 16, o'clock 14"},
    };
    for (const FormatCase& format : cases) {
        const HWND picker = create(format.style, format.format);
        EXPECT_EQ(shown(picker), format.shown);
        EXPECT_EQ(GetWindowTextLengthW(picker), static_cast<int>(format.shown.size()));
        DestroyWindow(picker);
    }
    EXPECT_TRUE(trace.empty());
}

TEST_F(DateTimePicker, StartsAtTheClocksDate) {
    // The weekday is passed as 0, yet 5 is expected below: the picker works out that 31 December
    // 1999 was a Friday. It is created directly because create() would overwrite the clock's date.
    win32::user::set_clock(0, SYSTEMTIME{1999, 12, 0, 31, 23, 59, 0, 0});
    const HWND picker = CreateWindowExW(0, DATETIMEPICK_CLASSW, u"", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24, host,
                                        reinterpret_cast<HMENU>(picker_id), nullptr, nullptr);
    EXPECT_EQ(date_text(date_of(picker)), "1999-12-31 23:59:00 5");
}

// The flag and date go in with DTM_SETSYSTEMTIME, which must give the answer; got is what
// DTM_GETSYSTEMTIME then returns, and the text after is compared only when that is GDT_VALID.
struct SetCase {
    const char* name;
    DWORD style;
    WPARAM flag;
    SYSTEMTIME date;
    LRESULT answer;
    LRESULT got;
    std::string after;
};

TEST_F(DateTimePicker, ProgrammaticDatesAreCheckedAndSilent) {
    // The first case passes weekday 6 for a Sunday and expects 0 back. A refused date must leave
    // the picker as it was, so those cases expect the starting date of 16 March again.
    const SetCase cases[] = {
        {"valid, the day of the week worked out",
         0,
         GDT_VALID,
         {2004, 2, 6, 29, 8, 0, 0, 0},
         TRUE,
         GDT_VALID,
         "2004-02-29 08:00:00 0"},
        {"no 29 February in 2003",
         0,
         GDT_VALID,
         {2003, 2, 0, 29, 8, 0, 0, 0},
         FALSE,
         GDT_VALID,
         "2004-03-16 14:05:09 2"},
        {"month 13", 0, GDT_VALID, {2004, 13, 0, 1, 0, 0, 0, 0}, FALSE, GDT_VALID, "2004-03-16 14:05:09 2"},
        {"hour 24", 0, GDT_VALID, {2004, 1, 0, 1, 24, 0, 0, 0}, FALSE, GDT_VALID, "2004-03-16 14:05:09 2"},
        {"day 0", 0, GDT_VALID, {2004, 1, 0, 0, 0, 0, 0, 0}, FALSE, GDT_VALID, "2004-03-16 14:05:09 2"},
        {"no date without DTS_SHOWNONE", 0, GDT_NONE, {}, FALSE, GDT_VALID, "2004-03-16 14:05:09 2"},
        {"no date with DTS_SHOWNONE", DTS_SHOWNONE, GDT_NONE, {}, TRUE, GDT_NONE, ""},
    };
    for (const SetCase& set : cases) {
        const HWND picker = create(set.style);
        trace.clear();
        EXPECT_EQ(SendMessageW(picker, DTM_SETSYSTEMTIME, set.flag, reinterpret_cast<LPARAM>(&set.date)), set.answer)
            << set.name;
        SYSTEMTIME got{};
        EXPECT_EQ(SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&got)), set.got) << set.name;
        if (set.got == GDT_VALID) {
            EXPECT_EQ(date_text(got), set.after) << set.name;
        }
        EXPECT_TRUE(trace.empty()) << set.name;
        DestroyWindow(picker);
    }
}

struct KeyCase {
    const char* name;
    SYSTEMTIME start;
    std::vector<const char*> keys;  // "=text" types the text
    Trace trace;
};

TEST_F(DateTimePicker, KeysEditTheCurrentFieldAndReportEachChange) {
    const SYSTEMTIME end_of_january{2004, 1, 6, 31, 9, 30, 0, 0};
    // Right moves one field on in dd.MM.yyyy HH:mm and stays on the minutes at the end. Stepping a
    // field carries nothing over: 31 January goes up to 1 January, and a month step cuts day 31 to
    // 29 in February 2004. Typed digits count as soon as they make a valid day, so "29" reports 2
    // and then 29, while in "45" the 5 starts over because there is no day 45. A year is reported
    // only after its fourth digit.
    const KeyCase cases[] = {
        {"up the day", tuesday, {"Up"}, {"0 2004-03-17 14:05:09 3"}},
        {"down the day", tuesday, {"Down"}, {"0 2004-03-15 14:05:09 1"}},
        {"the last day", tuesday, {"End"}, {"0 2004-03-31 14:05:09 3"}},
        {"past the last day wraps", end_of_january, {"Up"}, {"0 2004-01-01 09:30:00 4"}},
        {"the month, the day cut to its length", end_of_january, {"Right", "Up"}, {"0 2004-02-29 09:30:00 0"}},
        {"the year", tuesday, {"Right", "Right", "Up"}, {"0 2005-03-16 14:05:09 3"}},
        {"the hour", tuesday, {"Right", "Right", "Right", "Down"}, {"0 2004-03-16 13:05:09 2"}},
        {"nothing right of the last field",
         tuesday,
         {"Right", "Right", "Right", "Right", "Right", "Up"},
         {"0 2004-03-16 14:06:09 2"}},
        {"a typed day", tuesday, {"=5"}, {"0 2004-03-05 14:05:09 5"}},
        {"two digits", tuesday, {"=29"}, {"0 2004-03-02 14:05:09 2", "0 2004-03-29 14:05:09 1"}},
        {"a digit too many starts over", tuesday, {"=45"}, {"0 2004-03-04 14:05:09 4", "0 2004-03-05 14:05:09 5"}},
        {"a year counts once whole", tuesday, {"Right", "Right", "=1999"}, {"0 1999-03-16 14:05:09 2"}},
        {"letters do nothing", tuesday, {"=x"}, {}},
    };
    for (const KeyCase& key_case : cases) {
        const HWND picker = create(0, u"dd.MM.yyyy HH:mm", key_case.start);
        SetFocus(picker);
        // Leaves out anything recorded while the picker was created and focused, so the trace
        // holds just what the keys did.
        trace.clear();
        for (const std::string key : key_case.keys) {
            if (key.starts_with('=')) {
                win32::user::type(key.substr(1));
            } else {
                win32::user::key(key);
            }
        }
        win32::user::pump();
        EXPECT_EQ(trace, key_case.trace) << key_case.name;
        if (!key_case.trace.empty()) {
            // Skipping two characters drops the flags and the space, "0 ", and leaves the date, so
            // the picker's own date must match its last report. The guard is needed because back()
            // has no meaning on an empty trace.
            EXPECT_EQ(date_text(date_of(picker)), key_case.trace.back().substr(2)) << key_case.name;
        }
        EXPECT_TRUE(log.failures.empty()) << key_case.name;
        DestroyWindow(picker);
    }
}

TEST_F(DateTimePicker, ClickChoosesTheFieldTheKeysEdit) {
    const HWND picker = create(0, u"dd.MM.yyyy");
    // The text before the click ends with the month's dot, so the click lands in the year and Up
    // turns 2004 into 2005. It must also bring the focus, which the test does not set itself.
    win32::user::click(point_after(picker, u"16.03."));
    win32::user::key("Up");
    win32::user::pump();
    EXPECT_EQ(GetFocus(), picker);
    EXPECT_EQ(trace, (Trace{"0 2005-03-16 14:05:09 3"}));
}

TEST_F(DateTimePicker, UpDownButtonsStepTheCurrentField) {
    create(DTS_UPDOWN, u"dd.MM.yyyy");
    // The picker covers x 10 to 209 and y 10 to 33, so x 205 is on the buttons at its right end,
    // with y 14 in the upper half and y 30 in the lower. No field was chosen, so the first one,
    // the day, goes 16, 17, 16, 15.
    win32::user::click("@205,14");
    win32::user::click("@205,30");
    win32::user::click("@205,30");
    win32::user::pump();
    EXPECT_EQ(trace, (Trace{"0 2004-03-17 14:05:09 3", "0 2004-03-16 14:05:09 2", "0 2004-03-15 14:05:09 1"}));
}

TEST_F(DateTimePicker, CheckBoxTurnsTheDateOffAndOn) {
    const HWND picker = create(DTS_SHOWNONE);
    SetFocus(picker);
    // Space clears the check box, which is reported with flag 1, GDT_NONE. The Up after it must
    // leave no line in the trace.
    win32::user::key("Space");
    win32::user::key("Up");
    win32::user::pump();
    SYSTEMTIME date{};
    EXPECT_EQ(SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date)), GDT_NONE);
    // x 15 is 5 pixels inside the picker, on the check box. Ticking it again brings back the same
    // date, so the picker keeps the date while it is off.
    win32::user::click("@15,22");
    win32::user::pump();
    EXPECT_EQ(trace, (Trace{"1 2004-03-16 14:05:09 2", "0 2004-03-16 14:05:09 2"}))
        << "keys edit nothing while there is no date";
    EXPECT_EQ(date_text(date_of(picker)), "2004-03-16 14:05:09 2");
}

TEST_F(DateTimePicker, PaintsWithTheParentsBrushUnlessRedrawIsOff) {
    const HWND picker = create();
    const auto pixel = [picker] {
        const HDC dc = GetDC(picker);
        const COLORREF colour = GetPixel(dc, 150, 2);
        ReleaseDC(picker, dc);
        return colour;
    };
    UpdateWindow(picker);
    EXPECT_EQ(pixel(), host_colour);

    // Redraw goes off before the white fill, so the white stays unless the picker paints. The
    // format change and UpdateWindow would normally cause that, and a pixel still white shows that
    // they did not.
    SendMessageW(picker, WM_SETREDRAW, FALSE, 0);
    const HDC dc = GetDC(picker);
    const RECT all{0, 0, 200, 24};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(picker, dc);
    SendMessageW(picker, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(u"yyyy"));
    UpdateWindow(picker);
    EXPECT_EQ(pixel(), RGB(255, 255, 255));
}

}  // namespace
