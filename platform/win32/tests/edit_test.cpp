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
