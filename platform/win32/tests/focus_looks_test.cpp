#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "control_host.h"
#include "picture_looks.h"

namespace {

constexpr int width = 120;
constexpr int height = 64;

class FocusLooks : public testing::Test {
protected:
    void SetUp() override {
        host = create_control_host(u"FocusLooksHost", DefWindowProcW);
        ASSERT_NE(host, nullptr);
        other = CreateWindowExW(0, u"Button", u"Other", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 100, 60, 24, host,
                                nullptr, nullptr, nullptr);
    }
    void TearDown() override { DestroyWindow(host); }

    HWND create(const char16_t* window_class, DWORD style, const char16_t* text) const {
        return CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, width, height,
                               host, nullptr, nullptr, nullptr);
    }

    // Where the control's picture changes as the focus comes to it.
    RECT focus_change(HWND control) const {
        SetFocus(other);
        const Png without = picture_of(control, folder);
        SetFocus(control);
        const Png with = picture_of(control, folder);
        SetFocus(other);
        return differing(with, without);
    }

    int line_height() const { return line_height_in(host); }

    TempFolder folder;
    HWND host = nullptr;
    HWND other = nullptr;
};

std::string shown(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " - " + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

// The push button's dotted frame lies inside its edges; a check box and a radio button frame
// their text beside the mark; a list box frames the item the keys move from.
TEST_F(FocusLooks, FocusedControlsFrameWhereTheFocusIs) {
    const struct {
        const char* name;
        const char16_t* window_class;
        DWORD style;
        std::function<void(HWND)> prepare;
        std::function<bool(const RECT&)> expected;
    } cases[] = {
        {"push button", u"Button", BS_PUSHBUTTON, [](HWND) {},
         [](const RECT& change) { return shown(change) == shown({3, 3, width - 3, height - 3}); }},
        {"check box", u"Button", BS_AUTOCHECKBOX, [](HWND) {},
         [](const RECT& change) {
             return change.left > 13 && change.right < width && change.top > 0 && change.bottom < height &&
                    change.top < height / 2 && change.bottom > height / 2;
         }},
        {"radio button", u"Button", BS_AUTORADIOBUTTON, [](HWND) {},
         [](const RECT& change) { return change.left > 13 && change.right < width && change.bottom < height; }},
        {"list box item", u"ListBox", LBS_NOTIFY,
         [](HWND list) {
             for (const char16_t* item : {u"red", u"green", u"blue"}) {
                 SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
             }
             SendMessageW(list, LB_SETCURSEL, 1, 0);
         },
         [](const RECT& change) { return shown(change) == shown({0, 16, width, 32}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND control = create(c.window_class, c.style, u"Text");
        c.prepare(control);
        const RECT change = focus_change(control);
        EXPECT_TRUE(c.expected(change)) << shown(change);
        DestroyWindow(control);
    }
}

// The caret is a line as high as the text, before the character it stands at; it shows only
// where the edit has the focus.
TEST_F(FocusLooks, AFocusedEditShowsItsCaretWhereItStands) {
    const HWND edit = create(u"Edit", 0, u"mmmm");
    int last = -1;
    for (const int caret : {0, 2, 4}) {
        SCOPED_TRACE(caret);
        SendMessageW(edit, EM_SETSEL, caret, caret);
        const RECT change = focus_change(edit);
        EXPECT_EQ(change.right - change.left, 1) << shown(change);
        EXPECT_EQ(change.bottom - change.top, line_height()) << shown(change);
        EXPECT_GT(change.left, last);
        last = change.left;
    }
}

// The selected text stands on the highlight colour while the edit has the focus, and without it
// only with ES_NOHIDESEL; the highlight stops at the selection's ends, line by line.
TEST_F(FocusLooks, AnEditShowsItsSelectionWhileFocusedOrAskedTo) {
    const struct {
        const char* name;
        DWORD style;
        const char16_t* text;
        int start;
        int end;
        bool focused;
        int highlighted_lines;
    } cases[] = {
        {"focused", 0, u"mmmm", 1, 3, true, 1},
        {"not focused", 0, u"mmmm", 1, 3, false, 0},
        {"not focused, ES_NOHIDESEL", ES_NOHIDESEL, u"mmmm", 1, 3, false, 1},
        {"nothing selected", 0, u"mmmm", 2, 2, true, 0},
        {"across two lines", ES_MULTILINE, u"mmmm\r\nmmmm\r\nmmmm", 2, 8, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND edit = create(u"Edit", c.style, c.text);
        SetFocus(c.focused ? edit : other);
        SendMessageW(edit, EM_SETSEL, c.start, c.end);
        const Png picture = picture_of(edit, folder);
        const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
        int lines = 0;
        int widest = 0;
        for (int line = 0; line < 3; ++line) {
            const int top = 1 + line * line_height();
            const int found = count_of(picture, {0, top, width, top + line_height()}, highlight);
            lines += found > 0;
            widest = std::max(widest, found / line_height());
        }
        EXPECT_EQ(lines, c.highlighted_lines);
        if (c.highlighted_lines == 0) {
            DestroyWindow(edit);
            continue;
        }
        // Two of four characters in one line: about half the text's width, well short of the edit's.
        EXPECT_GT(widest, 0);
        EXPECT_LT(widest, width / 2);
        EXPECT_GT(count_of(picture, {0, 0, width, height}, GetSysColor(COLOR_HIGHLIGHTTEXT)), 0) << "the selected text";
        DestroyWindow(edit);
    }
}

}  // namespace
