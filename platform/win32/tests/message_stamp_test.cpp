/*
 * Checks the time and cursor position a message carries once a loop has taken it, and the numbers
 * given to registered message names. The fixture uses the shared MessageLog, reset before each
 * test and emptied of its windows after it. Input and clock are scripted: a step queues input, a
 * loop takes it, and then GetMessagePos and GetMessageTime are compared with the MSG.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "message_log.h"

namespace {

using win32_test::MessageLog;

class MessageStamp : public testing::Test {
protected:
    void SetUp() override { log.reset(); }
    void TearDown() override { log.destroy_all(); }

    MessageLog& log = MessageLog::instance();
};

// Each taken message carries the time and the cursor's place of its taking, and the two calls
// answer for the last one a loop took.
TEST_F(MessageStamp, TimeAndPlaceAreThoseOfTheLastMessageTaken) {
    const HWND window = log.create(u"window", WS_POPUP | WS_VISIBLE, nullptr, 0, 0, {100, 100, 300, 200});
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);

    win32::user::click("@20,30");
    do {
        ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
        DispatchMessageW(&message);
    } while (message.message != WM_LBUTTONDOWN);
    // The popup's corner is at (100,100) and the click at (20,30) inside it, which makes (120,130)
    // on the screen.
    EXPECT_EQ(message.pt.x, 120);
    EXPECT_EQ(message.pt.y, 130);
    EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKELONG(120, 130)));
    EXPECT_EQ(GetMessageTime(), static_cast<LONG>(message.time));

    win32::user::advance_clock(250);
    // Read before the post and compared exactly, which works because the scripted clock moves by
    // steps and not by itself.
    const DWORD later = GetTickCount();
    PostMessageW(window, WM_APP, 0, 0);
    ASSERT_TRUE(GetMessageW(&message, nullptr, WM_APP, WM_APP));
    EXPECT_EQ(message.time, later);
    EXPECT_EQ(GetMessageTime(), static_cast<LONG>(later));
    EXPECT_EQ(message.pt.x, 120) << "a posted message carries where the cursor is";
    EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKELONG(120, 130)));
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

TEST(RegisterWindowMessage, OneNumberPerNameWhateverItsCase) {
    const UINT first = RegisterWindowMessageW(u"QnStampTest.Refresh");
    // Registered messages have 0xC000 to 0xFFFF to themselves.
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessageW(u"qnstamptest.REFRESH"), first);
    const UINT second = RegisterWindowMessageW(u"QnStampTest.Close");
    EXPECT_GE(second, 0xC000u);
    EXPECT_NE(second, first);
    EXPECT_EQ(RegisterWindowMessageW(u""), 0u);
    EXPECT_EQ(RegisterWindowMessageW(nullptr), 0u);
}

}  // namespace
