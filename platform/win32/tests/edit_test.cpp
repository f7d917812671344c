/*
 * Checks the edit control through the messages and scripted input that a program or user would
 * give it: typing, pasting, selection, dialog codes, wrapped lines, scrolling and the look of its
 * scroll bar. Each edit is a child of a host window whose procedure writes the notifications it
 * gets into a shared trace. Scripted steps take effect when they are pumped, so tests set up the
 * edit, clear the trace, script, pump and then compare. Setup has to come before the clearing,
 * since focus and text changes notify as well.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "control_host.h"
#include "message_log.h"
#include "picture_looks.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int edit_id = 9;

// Holds lines such as "9 EN_CHANGE", the control id and then the notification. It is shared at
// namespace level because the window procedure is a plain function that has no access to the
// fixture.
Trace trace;

std::string code_name(WORD code) {
    switch (code) {
        case EN_SETFOCUS: return "EN_SETFOCUS";
        case EN_KILLFOCUS: return "EN_KILLFOCUS";
        case EN_CHANGE: return "EN_CHANGE";
        case EN_UPDATE: return "EN_UPDATE";
        case EN_MAXTEXT: return "EN_MAXTEXT";
        default: return std::to_string(code);
    }
}

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // EN_UPDATE is left out since it comes along with EN_CHANGE and would only double the expected
    // lines. It goes on to default handling.
    if (message == WM_COMMAND && HIWORD(wparam) != EN_UPDATE) {
        trace.push_back(std::to_string(LOWORD(wparam)) + " " + code_name(HIWORD(wparam)));
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

class Edit : public testing::Test {
protected:
    void SetUp() override {
        log.reset();
        host = create_control_host(u"EditHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    // Destroying the host destroys the edits in it, which may notify once more, so the trace is
    // cleared last and the next test starts with an empty one.
    void TearDown() override {
        DestroyWindow(host);
        trace.clear();
    }

    // Each edit made here has the id 9, which is the number in the trace lines and in the click
    // target "#9".
    HWND create(DWORD style, const char16_t* text = u"") {
        return CreateWindowExW(0, u"EDIT", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, 120, 24, host,
                               reinterpret_cast<HMENU>(edit_id), nullptr, nullptr);
    }

    // Returns at most 255 characters, which is enough for the short texts of the tests that call
    // it.
    static std::u16string text_of(HWND edit) {
        char16_t text[256];
        GetWindowTextW(edit, text, 256);
        return text;
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
};

struct TypingCase {
    const char* name;
    DWORD style;
    WPARAM limit;
    const char* typed;
    std::u16string text;
    Trace trace;
};

// With a limit of 2 the third letter of "Ann" is dropped and reported as EN_MAXTEXT instead of a
// change. The letters that a digits-only edit refuses, and all typing into a read-only one, leave
// no line in the trace.
TEST_F(Edit, TypingReplacesTheSelectionAndNotifiesEachChange) {
    const TypingCase cases[] = {
        {"plain", 0, 0, "Ann", u"Ann", {"9 EN_CHANGE", "9 EN_CHANGE", "9 EN_CHANGE"}},
        {"at the limit", 0, 2, "Ann", u"An", {"9 EN_CHANGE", "9 EN_CHANGE", "9 EN_MAXTEXT"}},
        {"digits only", ES_NUMBER, 0, "a1b2", u"12", {"9 EN_CHANGE", "9 EN_CHANGE"}},
        {"upper case", ES_UPPERCASE, 0, "ab", u"AB", {"9 EN_CHANGE", "9 EN_CHANGE"}},
        {"read-only", ES_READONLY, 0, "ab", u"", {}},
    };
    for (const TypingCase& typing : cases) {
        const HWND edit = create(typing.style);
        // EM_LIMITTEXT takes 0 as the largest text the control can hold, so cases without a limit
        // can send it too.
        SendMessageW(edit, EM_LIMITTEXT, typing.limit, 0);
        SetFocus(edit);
        trace.clear();
        win32::user::type(typing.typed);
        win32::user::pump();
        EXPECT_EQ(text_of(edit), typing.text) << typing.name;
        EXPECT_EQ(trace, typing.trace) << typing.name;
        EXPECT_TRUE(log.failures.empty()) << typing.name;
        DestroyWindow(edit);
    }
}

// The selection 1 to 4 covers "ell". E replaces it and gives "hEo", L is then inserted for "hELo",
// and Backspace takes it away again: three changes, with the caret left at 2.
TEST_F(Edit, TypingOverASelectionReplacesItOnce) {
    const HWND edit = create(0, u"hello");
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 1, 4);
    trace.clear();
    win32::user::type("EL");
    win32::user::key("Backspace");
    win32::user::pump();
    EXPECT_EQ(text_of(edit), u"hEo");
    EXPECT_EQ(trace, (Trace{"9 EN_CHANGE", "9 EN_CHANGE", "9 EN_CHANGE"}));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 2u);
}

struct SetTextCase {
    const char* name;
    DWORD style;
    Trace trace;
};

TEST_F(Edit, SetTextResetsTheSelectionAndNotifiesOnlySingleLineEdits) {
    const SetTextCase cases[] = {
        {"single line", 0, {"9 EN_CHANGE"}},
        {"multi-line", ES_MULTILINE, {}},
    };
    for (const SetTextCase& set_text : cases) {
        const HWND edit = create(set_text.style, u"old text");
        // 0 and -1 select everything. "old text" has 8 characters, so the packed answer holds 0 as
        // its start and 8 as its end.
        SendMessageW(edit, EM_SETSEL, 0, -1);
        EXPECT_EQ(SendMessageW(edit, EM_GETSEL, 0, 0), MAKELONG(0, 8)) << set_text.name;
        trace.clear();
        SetWindowTextW(edit, u"new");
        EXPECT_EQ(trace, set_text.trace) << set_text.name;
        EXPECT_EQ(SendMessageW(edit, EM_GETSEL, 0, 0), 0) << set_text.name;
        trace.clear();
        SendMessageW(edit, EM_SETSEL, 1, 2);
        // The limit of 1 is below the three characters already there. Neither this nor moving the
        // selection may notify the parent.
        SendMessageW(edit, EM_LIMITTEXT, 1, 0);
        EXPECT_TRUE(trace.empty()) << set_text.name;
        DestroyWindow(edit);
    }
}

struct DialogCodeCase {
    const char* name;
    DWORD style;
    WPARAM key;
    LRESULT code;
};

// A multi-line edit claims all keys except Tab, Escape and, without ES_WANTRETURN, Enter; the
// dialog can then still move on, cancel or press its default button. A single-line edit claims
// none of them in this way.
TEST_F(Edit, DialogCodeKeepsTabEscapeAndEnterForTheDialog) {
    const LRESULT base = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const DialogCodeCase cases[] = {
        {"single line, Enter", 0, VK_RETURN, base},
        {"single line, letter", 0, 'A', base},
        {"multi-line, letter", ES_MULTILINE, 'A', base | DLGC_WANTALLKEYS},
        {"multi-line, Enter", ES_MULTILINE, VK_RETURN, base},
        {"multi-line wanting Enter", ES_MULTILINE | ES_WANTRETURN, VK_RETURN, base | DLGC_WANTALLKEYS},
        {"multi-line, Escape", ES_MULTILINE | ES_WANTRETURN, VK_ESCAPE, base},
        {"multi-line, Tab", ES_MULTILINE | ES_WANTRETURN, VK_TAB, base},
    };
    for (const DialogCodeCase& dialog_code : cases) {
        const HWND edit = create(dialog_code.style);
        // The answer depends on the key, so the query passes the pending message along as the
        // dialog manager does.
        MSG key{};
        key.hwnd = edit;
        key.message = WM_KEYDOWN;
        key.wParam = dialog_code.key;
        EXPECT_EQ(SendMessageW(edit, WM_GETDLGCODE, dialog_code.key, reinterpret_cast<LPARAM>(&key)), dialog_code.code)
            << dialog_code.name;
        DestroyWindow(edit);
    }
}

TEST_F(Edit, EnterInAMultiLineEditBreaksTheLine) {
    const HWND edit = create(ES_MULTILINE | ES_WANTRETURN, u"ab");
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 1, 1);
    win32::user::key("Enter");
    win32::user::pump();
    EXPECT_EQ(text_of(edit), u"a\r\nb");
}

// The procedure that the subclass replaced. It has to be stored before the next message arrives,
// because counting_subclass hands each message on to it.
WNDPROC edit_class_procedure = nullptr;
int characters_seen = 0;

// Counts the characters that reach the edit, as a character filter in front of it would see them.
LRESULT CALLBACK counting_subclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CHAR) ++characters_seen;
    return CallWindowProcW(edit_class_procedure, window, message, wparam, lparam);
}

struct PasteCase {
    const char* name;
    DWORD style;
    const char16_t* text;
    int start;
    int end;
    WPARAM limit;
    const char* pasted;
    std::u16string result;
    Trace trace;
};

// Digits-only filters typing but not pasting, whereas upper case applies to both. At a limit of 3,
// "ab" has room for one more character, so "XYZ" leaves "abX" and reports both the change and the
// limit. When nothing fits, only EN_MAXTEXT comes. A single-line edit stops at the first line
// break.
TEST_F(Edit, PasteReplacesTheSelectionWithTheClipboardTextWithoutCharacters) {
    const PasteCase cases[] = {
        {"into the middle", 0, u"ab", 1, 1, 0, "XY", u"aXYb", {"9 EN_CHANGE"}},
        {"over the selection", 0, u"hello", 1, 4, 0, "EL", u"hELo", {"9 EN_CHANGE"}},
        {"single line takes the first line", 0, u"", 0, 0, 0, "one\r\ntwo", u"one", {"9 EN_CHANGE"}},
        {"multi-line takes all lines", ES_MULTILINE, u"", 0, 0, 0, "one\r\ntwo", u"one\r\ntwo", {"9 EN_CHANGE"}},
        {"digits only still takes letters", ES_NUMBER, u"1", 1, 1, 0, "a2", u"1a2", {"9 EN_CHANGE"}},
        {"upper case", ES_UPPERCASE, u"", 0, 0, 0, "ab", u"AB", {"9 EN_CHANGE"}},
        {"cut off at the limit", 0, u"ab", 2, 2, 3, "XYZ", u"abX", {"9 EN_CHANGE", "9 EN_MAXTEXT"}},
        {"full", 0, u"ab", 2, 2, 2, "X", u"ab", {"9 EN_MAXTEXT"}},
        {"read-only", ES_READONLY, u"ab", 0, 2, 0, "X", u"ab", {}},
    };
    for (const PasteCase& paste : cases) {
        const HWND edit = create(paste.style, paste.text);
        SendMessageW(edit, EM_LIMITTEXT, paste.limit, 0);
        SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(paste.start), paste.end);
        // The text, limit and selection are set before the subclass goes in, and the count
        // restarts after the focus has moved, so that only the paste itself is counted.
        edit_class_procedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(counting_subclass)));
        SetFocus(edit);
        trace.clear();
        characters_seen = 0;
        win32::user::paste(paste.pasted);
        win32::user::pump();
        EXPECT_EQ(text_of(edit), paste.result) << paste.name;
        EXPECT_EQ(trace, paste.trace) << paste.name;
        // Pasted text arrives without a single WM_CHAR, so a filter that looks only at characters
        // never gets to see it.
        EXPECT_EQ(characters_seen, 0) << paste.name;
        EXPECT_TRUE(log.failures.empty()) << paste.name;
        DestroyWindow(edit);
    }
}

// A paste with nowhere to go is noted among the log's failures. This is why the other tests check
// that the list is empty.
TEST_F(Edit, PastingWithoutAFocusIsAScriptError) {
    SetFocus(nullptr);
    win32::user::paste("x");
    win32::user::pump();
    EXPECT_EQ(log.failures, (Trace{"win32: step paste: no focus window to paste into"}));
}

struct FormatLinesCase {
    const char* name;
    DWORD style;
    const char16_t* fits;  // the widest line the edit shows
    const char16_t* text;
    std::u16string formatted;
};

// A soft break stays out of the stored text. It shows up only while EM_FMTLINES is on, as "\r\r\n"
// after the blank that ended the line, and GetWindowTextLengthW counts it as well. Breaks of the
// text itself remain "\r\n". Sideways scrolling and single-line edits do not wrap, so for them
// both readings are the same.
TEST_F(Edit, FormattedLinesReadSoftBreaksAsTwoCarriageReturnsAndALineFeed) {
    const FormatLinesCase cases[] = {
        {"words", ES_MULTILINE, u"one", u"one one one", u"one \r\r\none \r\r\none"},
        {"line break of the text", ES_MULTILINE, u"one", u"one one\r\none", u"one \r\r\none\r\none"},
        {"word wider than the line", ES_MULTILINE, u"ooooo", u"oooooooo", u"ooooo\r\r\nooo"},
        {"scrolling sideways", ES_MULTILINE | ES_AUTOHSCROLL, u"one", u"one one", u"one one"},
        {"single line", 0, u"one", u"one one", u"one one"},
    };
    for (const FormatLinesCase& lines : cases) {
        const HWND edit = create(lines.style, lines.text);
        const HDC dc = GetDC(edit);
        SIZE fits{};
        // Measuring a sample text keeps the cases independent of the font's actual widths. For
        // "one" each line has room for exactly one word, and for "ooooo" a word of eight letters
        // breaks after five.
        GetTextExtentPoint32W(dc, lines.fits, static_cast<int>(std::char_traits<char16_t>::length(lines.fits)), &fits);
        ReleaseDC(edit, dc);
        // One pixel of margin on either side.
        MoveWindow(edit, 10, 10, fits.cx + 2, 60, FALSE);
        EXPECT_EQ(text_of(edit), lines.text) << lines.name;
        // The message answers with the flag it was given, for a single-line edit as well.
        EXPECT_EQ(SendMessageW(edit, EM_FMTLINES, TRUE, 0), TRUE) << lines.name;
        EXPECT_EQ(text_of(edit), lines.formatted) << lines.name;
        EXPECT_EQ(GetWindowTextLengthW(edit), static_cast<int>(lines.formatted.size())) << lines.name;
        EXPECT_EQ(SendMessageW(edit, EM_FMTLINES, FALSE, 0), FALSE) << lines.name;
        EXPECT_EQ(text_of(edit), lines.text) << lines.name;
        DestroyWindow(edit);
    }
}

TEST_F(Edit, FocusChangesNotifyTheParent) {
    const HWND edit = create(0);
    trace.clear();
    win32::user::click("#9");
    win32::user::pump();
    EXPECT_EQ(GetFocus(), edit);
    // Moving the focus to the host makes the edit report its loss, which completes the pair of
    // notifications.
    SetFocus(host);
    EXPECT_EQ(trace, (Trace{"9 EN_SETFOCUS", "9 EN_KILLFOCUS"}));
}

// Thirty numbered lines in a multi-line edit with a vertical bar that shows eight of them.
class ScrollingEdit : public Edit {
protected:
    void SetUp() override {
        Edit::SetUp();
        std::u16string text;
        // Each line takes 8 characters with its break, such as "line a" and two more. The letters
        // start again after z, so the text also works for more than 26 lines.
        for (int line = 0; line < 30; ++line) text += u"line " + std::u16string(1, u'a' + line % 26) + u"\r\n";
        // Cuts off the last break, which would otherwise open an empty 31st line. The length
        // becomes 30 * 8 - 2 = 238.
        text.resize(text.size() - 2);
        // The height is eight lines plus a pixel of margin above and below. The page size and the
        // last scroll position, 30 - 8 = 22, both depend on it.
        edit = CreateWindowExW(0, u"EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL, 10, 10, 120,
                               8 * line_height() + 2, host, reinterpret_cast<HMENU>(edit_id), nullptr, nullptr);
        ASSERT_NE(edit, nullptr);
        UpdateWindow(edit);
    }

    int line_height() const { return line_height_in(host); }

    int first_line() const { return static_cast<int>(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0)); }

    SCROLLINFO bar() const {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(edit, SB_VERT, &info);
        return info;
    }

    HWND edit = nullptr;
};

struct ScrollCase {
    const char* name;
    std::function<void(HWND)> scroll;
    int first_line;
};

TEST_F(ScrollingEdit, BarFollowsTheTextAndEveryWayOfScrolling) {
    EXPECT_EQ(SendMessageW(edit, EM_GETLINECOUNT, 0, 0), 30);
    EXPECT_EQ(bar().nMax, 29);
    EXPECT_EQ(bar().nPage, 8u);
    EXPECT_EQ(bar().nPos, 0);
    const auto press = [](WPARAM key, int times) {
        return [key, times](HWND window) {
            for (int each = 0; each < times; ++each) SendMessageW(window, WM_KEYDOWN, key, 0);
        };
    };
    // The position travels in the high word of the parameter and matters only to the thumb code.
    const auto bar_code = [](WORD code, WORD position = 0) {
        return [code, position](HWND window) { SendMessageW(window, WM_VSCROLL, MAKEWPARAM(code, position), 0); };
    };
    const ScrollCase cases[] = {
        {"lines scrolled", [](HWND window) { SendMessageW(window, EM_LINESCROLL, 0, 5); }, 5},
        {"past the end", [](HWND window) { SendMessageW(window, EM_LINESCROLL, 0, 100); }, 22},
        {"page by code", [](HWND window) { SendMessageW(window, EM_SCROLL, SB_PAGEDOWN, 0); }, 8},
        {"bar arrow", bar_code(SB_LINEDOWN), 1},
        {"bar page", bar_code(SB_PAGEDOWN), 8},
        {"thumb", bar_code(SB_THUMBPOSITION, 12), 12},
        {"bar bottom", bar_code(SB_BOTTOM), 22},
        {"caret below the view", press(VK_DOWN, 8), 1},
        {"caret a page down", press(VK_NEXT, 2), 16},
        {"caret at the end of the text",
         [](HWND window) {
             SetFocus(window);
             win32::user::key("Ctrl+End");
             win32::user::pump();
         },
         22},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        SendMessageW(edit, EM_SETSEL, 0, 0);
        SendMessageW(edit, EM_LINESCROLL, 0, -100);
        ASSERT_EQ(first_line(), 0);
        c.scroll(edit);
        EXPECT_EQ(first_line(), c.first_line);
        EXPECT_EQ(bar().nPos, c.first_line);
    }
}

// The selection as EM_GETSEL gives it, start first.
std::pair<DWORD, DWORD> selection_of(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

// Line n starts at 8n and ends at 8n + 6; the caret starts on line 2 at 18, the view at line 0.
TEST_F(ScrollingEdit, KeysMoveTheCaretAndWithShiftSelectAsADesktopEditDoes) {
    const struct {
        std::vector<const char*> keys;
        std::pair<DWORD, DWORD> selection;
        int first_line;
    } cases[] = {
        {{"Home"}, {16, 16}, 0},
        {{"End"}, {22, 22}, 0},
        {{"Ctrl+Home"}, {0, 0}, 0},
        {{"Ctrl+End"}, {238, 238}, 22},
        {{"Shift+Home"}, {16, 18}, 0},
        {{"Shift+End"}, {18, 22}, 0},
        {{"Shift+Ctrl+Home"}, {0, 18}, 0},
        {{"Shift+Ctrl+End"}, {18, 238}, 22},
        {{"Shift+Left"}, {17, 18}, 0},
        {{"Shift+Right"}, {18, 19}, 0},
        {{"Shift+Up"}, {10, 18}, 0},
        {{"Shift+Down"}, {18, 26}, 0},
        {{"Shift+Down", "Shift+Down", "Shift+Up"}, {18, 26}, 0},
        {{"PageDown"}, {82, 82}, 8},
        {{"Shift+PageDown"}, {18, 82}, 8},
        {{"PageDown", "PageDown", "PageUp"}, {82, 82}, 8},
        {{"PageDown", "Shift+PageUp"}, {18, 82}, 0},
        {{"Shift+End", "Left"}, {18, 18}, 0},
        {{"Shift+End", "Right"}, {22, 22}, 0},
    };
    SetFocus(edit);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys.front()) + " of " + std::to_string(c.keys.size()));
        SendMessageW(edit, EM_SETSEL, 18, 18);
        SendMessageW(edit, EM_LINESCROLL, 0, -100);
        for (const char* key : c.keys) win32::user::key(key);
        win32::user::pump();
        EXPECT_EQ(selection_of(edit), c.selection);
        EXPECT_EQ(first_line(), c.first_line);
    }
}

// A paragraph wrapped into the lines "aaaa ", "bbbb " and "aaaa": Home and End keep to the line
// the caret is on, End stopping before the blank it wrapped at.
TEST_F(Edit, HomeAndEndKeepToTheWrappedLineOfTheCaret) {
    SIZE wide{};
    const HDC dc = GetDC(host);
    GetTextExtentPoint32W(dc, u"aaaa bbbb", 9, &wide);
    ReleaseDC(host, dc);
    const HWND edit = CreateWindowExW(0, u"EDIT", u"aaaa bbbb aaaa", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 10, 10,
                                      wide.cx + 1, 60, host, nullptr, nullptr, nullptr);
    ASSERT_EQ(SendMessageW(edit, EM_GETLINECOUNT, 0, 0), 3);
    const struct {
        const char* key;
        std::pair<DWORD, DWORD> selection;
    } cases[] = {
        {"Home", {5, 5}},
        {"End", {9, 9}},
        {"Shift+End", {7, 9}},
        {"Ctrl+End", {14, 14}},
    };
    SetFocus(edit);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SendMessageW(edit, EM_SETSEL, 7, 7);
        win32::user::key(c.key);
        win32::user::pump();
        EXPECT_EQ(selection_of(edit), c.selection);
    }
}

// A page key moves the view with the caret, so the caret stays on its row of the picture.
TEST_F(ScrollingEdit, PageKeysScrollAPageAndTheCaretKeepsItsRow) {
    const TempFolder folder;
    const HWND other = create(0);
    // Takes one picture with the focus elsewhere and one with it in the edit. The caret is drawn
    // only in the second, so the area where they differ is the caret's box.
    const auto caret_box = [&] {
        SetFocus(other);
        const Png without = picture_of(edit, folder);
        SetFocus(edit);
        return differing(picture_of(edit, folder), without);
    };
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 18, 18);
    const RECT before = caret_box();
    // A difference exactly one line high confirms that only the caret changed between the
    // pictures.
    ASSERT_EQ(before.bottom - before.top, line_height());
    // The first line goes from 0 to 8, 16 and back to 8, with the caret's box in the same place
    // each time.
    for (const char* key : {"PageDown", "PageDown", "PageUp"}) {
        SCOPED_TRACE(key);
        win32::user::key(key);
        win32::user::pump();
        const RECT after = caret_box();
        EXPECT_EQ(after.top, before.top);
        EXPECT_EQ(after.left, before.left);
    }
    EXPECT_EQ(first_line(), 8);
}

TEST_F(ScrollingEdit, ScrollByCodeAnswersTheLinesMoved) {
    SendMessageW(edit, EM_LINESCROLL, 0, 20);
    EXPECT_EQ(SendMessageW(edit, EM_SCROLL, SB_PAGEDOWN, 0), MAKELRESULT(2, TRUE));
    EXPECT_EQ(SendMessageW(edit, EM_SCROLL, SB_LINEUP, 0), MAKELRESULT(static_cast<WORD>(-1), TRUE));
    EXPECT_EQ(SendMessageW(edit, EM_SCROLL, SB_THUMBPOSITION, 0), FALSE);
    const HWND single = create(0, u"one line");
    EXPECT_EQ(SendMessageW(single, EM_SCROLL, SB_PAGEDOWN, 0), FALSE);
    EXPECT_EQ(SendMessageW(single, EM_LINESCROLL, 0, 1), FALSE);
    EXPECT_EQ(SendMessageW(single, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

// The bar's arrows, its track and its thumb work under the mouse, as the scripted user presses them.
TEST_F(ScrollingEdit, MousePressesOnTheBarScroll) {
    RECT client{};
    GetClientRect(edit, &client);
    // The edit sits at 10, 10 in the host and the bar begins right after its client area, so the
    // point lies 8 pixels into the bar. The y given is counted from the top of the edit.
    const auto bar_point = [&](int y) {
        return "@" + std::to_string(10 + client.right + 8) + "," + std::to_string(10 + y);
    };
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    // The thumb, at the top of the track, dragged to the track's end reaches the last page.
    win32::user::mouse("down", bar_point(arrow + 3));
    win32::user::mouse("move", bar_point(client.bottom - arrow - 1));
    win32::user::mouse("up");
    win32::user::pump();
    EXPECT_EQ(first_line(), 22);
    win32::user::click(bar_point(arrow / 2));
    win32::user::pump();
    EXPECT_EQ(first_line(), 21);
    // With the first line at 21 the thumb is far down, so the same end of the track is now bare
    // and a click there goes up a page: 21 - 8 = 13. The lower arrow then adds one line.
    win32::user::click(bar_point(arrow + 1));
    win32::user::pump();
    EXPECT_EQ(first_line(), 13);
    win32::user::click(bar_point(client.bottom - arrow / 2));
    win32::user::pump();
    EXPECT_EQ(first_line(), 14);
    EXPECT_EQ(bar().nPos, 14);
}

// The thumb is found by its raised edges in the snapshot: light at its top, dark at its bottom,
// the track between the arrows being plain.
TEST_F(ScrollingEdit, SnapshotShowsTheThumbWhereTheTextIs) {
    const TempFolder folder;
    RECT client{};
    GetClientRect(edit, &client);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    // Walks down the middle of the bar between the two arrows and takes the first and last row
    // that differ from the plain track as the thumb's edges.
    const auto thumb_rows = [&] {
        const std::string path = folder.path("edit.png");
        EXPECT_TRUE(win32::user::snapshot(edit, path));
        const Png png = read_png(path);
        const int x = client.right + arrow / 2;
        int top = -1;
        int bottom = -1;
        for (int y = arrow; y < client.bottom - arrow; ++y) {
            if (png.at(x, y) == GetSysColor(COLOR_SCROLLBAR)) continue;
            if (top < 0) top = y;
            bottom = y;
        }
        EXPECT_EQ(png.at(x, top), GetSysColor(COLOR_3DLIGHT));
        EXPECT_EQ(png.at(x, bottom), GetSysColor(COLOR_3DDKSHADOW));
        return std::pair(top, bottom);
    };
    const auto [top, bottom] = thumb_rows();
    EXPECT_EQ(top, arrow);
    // Eight of thirty lines are in view, so the thumb has to fill clearly less than half of the
    // track.
    EXPECT_LT(bottom, client.bottom / 2);
    // 11 is halfway to the last position of 22. The thumb must have moved down but kept its
    // length, since the share of lines in view is still the same.
    SendMessageW(edit, EM_LINESCROLL, 0, 11);
    const auto [middle_top, middle_bottom] = thumb_rows();
    EXPECT_GT(middle_top, top);
    EXPECT_EQ(middle_bottom - middle_top, bottom - top);
    SendMessageW(edit, EM_LINESCROLL, 0, 100);
    const auto [last_top, last_bottom] = thumb_rows();
    EXPECT_GT(last_top, middle_top);
    // Scrolled as far as it goes, the thumb must end on the last row above the lower arrow, with
    // no gap left.
    EXPECT_EQ(last_bottom, client.bottom - arrow - 1);
}

}  // namespace
