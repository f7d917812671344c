#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "control_host.h"
#include "message_log.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int edit_id = 9;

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
    void TearDown() override {
        DestroyWindow(host);
        trace.clear();
    }

    HWND create(DWORD style, const char16_t* text = u"") {
        return CreateWindowExW(0, u"EDIT", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, 120, 24, host,
                               reinterpret_cast<HMENU>(edit_id), nullptr, nullptr);
    }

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
        SendMessageW(edit, EM_SETSEL, 0, -1);
        EXPECT_EQ(SendMessageW(edit, EM_GETSEL, 0, 0), MAKELONG(0, 8)) << set_text.name;
        trace.clear();
        SetWindowTextW(edit, u"new");
        EXPECT_EQ(trace, set_text.trace) << set_text.name;
        EXPECT_EQ(SendMessageW(edit, EM_GETSEL, 0, 0), 0) << set_text.name;
        trace.clear();
        SendMessageW(edit, EM_SETSEL, 1, 2);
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
        edit_class_procedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(counting_subclass)));
        SetFocus(edit);
        trace.clear();
        characters_seen = 0;
        win32::user::paste(paste.pasted);
        win32::user::pump();
        EXPECT_EQ(text_of(edit), paste.result) << paste.name;
        EXPECT_EQ(trace, paste.trace) << paste.name;
        EXPECT_EQ(characters_seen, 0) << paste.name;
        EXPECT_TRUE(log.failures.empty()) << paste.name;
        DestroyWindow(edit);
    }
}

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
        GetTextExtentPoint32W(dc, lines.fits, static_cast<int>(std::char_traits<char16_t>::length(lines.fits)), &fits);
        ReleaseDC(edit, dc);
        // One pixel of margin on either side.
        MoveWindow(edit, 10, 10, fits.cx + 2, 60, FALSE);
        EXPECT_EQ(text_of(edit), lines.text) << lines.name;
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
    SetFocus(host);
    EXPECT_EQ(trace, (Trace{"9 EN_SETFOCUS", "9 EN_KILLFOCUS"}));
}

}  // namespace
