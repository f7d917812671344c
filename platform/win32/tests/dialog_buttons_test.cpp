/*
 * Checks the calls that reach a dialog's controls by id: check marks, radio groups and whole
 * numbers in an edit. The fixture builds a fresh recorded dialog for each test, which then sets a
 * state through one call and reads it back through another. The message log is one shared
 * instance, so it is reset before the dialog is built and cleared afterwards; what a test finds in
 * it then comes from its own calls.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_log.h"

namespace {

using win32_test::MessageLog;
using Entries = std::vector<std::string>;

constexpr int check_box = 10;
// The radio buttons get the ids 20, 21 and 22. They must stay consecutive, because
// CheckRadioButton works on a range of ids.
constexpr int first_radio = 20;
constexpr int number = 30;

// A recorded dialog window with a check box, three radio buttons and an edit.
class DialogButtons : public testing::Test {
protected:
    void SetUp() override {
        log.reset();
        dialog = log.create(u"dialog", WS_POPUP | WS_VISIBLE, nullptr, 0, 0, {0, 0, 300, 200});
        control(u"Button", u"check", BS_AUTOCHECKBOX, check_box);
        for (int each = 0; each < 3; ++each) control(u"Button", u"radio", BS_AUTORADIOBUTTON, first_radio + each);
        control(u"Edit", u"", ES_LEFT, number);
        log.clear();
    }
    void TearDown() override { log.destroy_all(); }

    // For a child window the menu argument carries the control id. The id also picks the row: 20,
    // 21 and 22 land at y 10, 30 and 50, while 10 and 30 share y 10 with the first radio button.
    // The overlap is harmless here, as the controls are reached by id and not by position.
    void control(const char16_t* window_class, const char16_t* text, DWORD style, int id) {
        CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | style, 10, 10 + 20 * (id % 10), 100, 18, dialog,
                        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
    }

    std::vector<UINT> radios() const {
        std::vector<UINT> checks;
        for (int each = 0; each < 3; ++each) checks.push_back(IsDlgButtonChecked(dialog, first_radio + each));
        return checks;
    }

    MessageLog& log = MessageLog::instance();
    HWND dialog = nullptr;
};

// Checks set by the program tell the dialog nothing, as BM_SETCHECK does not.
TEST_F(DialogButtons, CheckedByTheProgramWithoutNotifications) {
    EXPECT_EQ(IsDlgButtonChecked(dialog, check_box), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_TRUE(CheckDlgButton(dialog, check_box, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog, check_box), static_cast<UINT>(BST_CHECKED));

    EXPECT_TRUE(CheckRadioButton(dialog, first_radio, first_radio + 2, first_radio + 1));
    EXPECT_EQ(radios(), (std::vector<UINT>{BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED}));
    // The range 20 to 25 holds three ids that no control has. The call still succeeds and moves
    // the check from the second button to the first.
    EXPECT_TRUE(CheckRadioButton(dialog, first_radio, first_radio + 5, first_radio));
    EXPECT_EQ(radios(), (std::vector<UINT>{BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED})) << "ids without a control are passed over";
    EXPECT_EQ(log.entries({WM_COMMAND}), Entries{});

    // Without a control the query answers 0, which is also BST_UNCHECKED, so the answer alone
    // cannot tell a missing control from an unchecked one.
    EXPECT_FALSE(CheckDlgButton(dialog, 99, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 99), 0u);
}

TEST_F(DialogButtons, GetDlgItemIntReadsOnlyAWholeNumberInRange) {
    const struct {
        const char16_t* text;
        bool is_signed;
        UINT value;
        BOOL translated;
    } cases[] = {
        {u"42", false, 42, TRUE},
        {u"  -17\t ", true, static_cast<UINT>(-17), TRUE},
        {u"-17", false, 0, FALSE},
        {u"4294967295", false, 4294967295u, TRUE},
        {u"4294967296", false, 0, FALSE},
        {u"2147483647", true, 2147483647u, TRUE},
        {u"2147483648", true, 0, FALSE},
        {u"-2147483648", true, 0x80000000u, TRUE},
        {u"12abc", true, 0, FALSE},
        {u"1 2", true, 0, FALSE},
        {u"+5", true, 0, FALSE},
        {u"", true, 0, FALSE},
        {u"   ", false, 0, FALSE},
    };
    // Results are compared as UINT, so a signed -17 is expected as 4294967279. A refused text
    // gives 0, which only the flag tells apart from a real zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        SetDlgItemTextW(dialog, number, c.text);
        // 2 is neither TRUE nor FALSE, so a call that left the flag untouched would fail the
        // comparison below.
        BOOL translated = 2;
        EXPECT_EQ(GetDlgItemInt(dialog, number, &translated, c.is_signed), c.value);
        EXPECT_EQ(translated, c.translated);
    }
    BOOL translated = 2;
    EXPECT_EQ(GetDlgItemInt(dialog, 99, &translated, TRUE), 0u);
    EXPECT_EQ(translated, FALSE) << "no control";
}

TEST_F(DialogButtons, SetDlgItemIntWritesTheDecimalText) {
    const struct {
        UINT value;
        BOOL is_signed;
        std::u16string text;
    } cases[] = {
        {static_cast<UINT>(-5), TRUE, u"-5"},
        {static_cast<UINT>(-5), FALSE, u"4294967291"},
        {0, TRUE, u"0"},
        {123456, FALSE, u"123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_TRUE(SetDlgItemInt(dialog, number, c.value, c.is_signed));
        char16_t text[32]{};
        GetDlgItemTextW(dialog, number, text, 32);
        EXPECT_EQ(std::u16string(text), c.text);
        BOOL translated = FALSE;
        // Reading must use the signedness of the writing: 4294967291 would be out of range if read
        // as signed.
        EXPECT_EQ(GetDlgItemInt(dialog, number, &translated, c.is_signed), c.value);
        EXPECT_TRUE(translated) << "what it writes reads back";
    }
    EXPECT_FALSE(SetDlgItemInt(dialog, 99, 1, TRUE));
}

}  // namespace
