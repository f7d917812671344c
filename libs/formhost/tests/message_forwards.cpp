/*
 * Builds the named cases that hold a table's message, mouse capture and cursor entries against the
 * platform calls they stand for. Queue, capture and cursor are state the thread shares, so a case
 * first brings them to a known point, lets the forward act, and then gives the direct call its own
 * turn. Different parameters mark which call left or took a message. Windows are local to a case,
 * and their end empties the queue for the next one.
 */
#include "forward_cases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace forwards;

const MessageFunctions& messagef = Server::messagef();
const MessageStructure& msg = Server::msg();
const MouseInputFunctions& mousef = Server::mousef();
const CursorFunctions& cursorf = Server::cursorf();

// A window the cases post messages to and take them from; gone with the case, its messages
// with it. Those left are handed on, so paint requests end.
struct Window {
    // The title has five characters, the number that the WM_GETTEXTLENGTH cases expect.
    HWND handle = top_window(u"queue");
    ~Window() {
        // The window goes first, so that messages its end leaves behind are still caught by the
        // loop below. The null handle there takes messages of the whole thread, not just this
        // window's.
        DestroyWindow(handle);
        MSG left;
        while (PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&left);
    }
};

// Fields that all differ, so a forward that reads the wrong one answers otherwise.
const MSG sample{reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x51)), WM_APP + 2, 0x53, 0x54, 0x55, {0x56, 0x57}};

}  // namespace

// Names follow the pattern of table, dot and entry. Cases run on one thread's queue, so whatever a
// case posts or captures must be taken back before it ends.
std::vector<ForwardCase> message_forward_cases() {
    return {
        {"messagef.send_message",
         [] {
             Window window;
             EXPECT_EQ(messagef.send_message(window.handle, WM_GETTEXTLENGTH, 0, 0),
                       SendMessageW(window.handle, WM_GETTEXTLENGTH, 0, 0));
             EXPECT_EQ(messagef.send_message(window.handle, WM_GETTEXTLENGTH, 0, 0), 5);
         }},
        {"messagef.post_message",
         [] {
             Window window;
             const BOOL forward = messagef.post_message(window.handle, WM_APP, 1, 2);
             // The direct call posts other numbers, 3 and 4, so the message taken next shows who
             // sent it.
             EXPECT_EQ(forward, PostMessageW(window.handle, WM_APP, 3, 4));
             MSG taken{};
             // Posted messages come out in order, so the first is the forward's. ASSERT ends the
             // case here, since `taken` means nothing without a message.
             ASSERT_TRUE(PeekMessageW(&taken, window.handle, WM_APP, WM_APP, PM_REMOVE));
             EXPECT_EQ(taken.wParam, 1u);
             EXPECT_EQ(taken.lParam, 2);
         }},
        {"messagef.peek_message",
         [] {
             Window window;
             PostMessageW(window.handle, WM_APP, 5, 0);
             PostMessageW(window.handle, WM_APP + 1, 6, 0);
             MSG forward{}, own{};
             // The forward asks for the second message and removes it, while the direct call looks
             // at the first and leaves it. A forward that dropped the filter would get 5 and not
             // 6.
             EXPECT_EQ(messagef.peek_message(&forward, window.handle, WM_APP + 1, WM_APP + 1, PM_REMOVE),
                       PeekMessageW(&own, window.handle, WM_APP, WM_APP, PM_NOREMOVE));
             EXPECT_EQ(forward.wParam, 6u) << "the filter and the removal are the forward's own";
             EXPECT_EQ(own.wParam, 5u);
             // Finds nothing more, which proves that the forward passed on PM_REMOVE.
             EXPECT_EQ(PeekMessageW(&own, window.handle, WM_APP + 1, WM_APP + 1, PM_REMOVE), FALSE);
         }},
        {"messagef.get_message",
         [] {
             Window window;
             // Both messages must be queued beforehand, because GetMessageW waits until one
             // arrives.
             PostMessageW(window.handle, WM_APP, 7, 0);
             PostMessageW(window.handle, WM_APP, 8, 0);
             MSG forward{}, own{};
             const BOOL more = messagef.get_message(&forward, window.handle, WM_APP, WM_APP);
             EXPECT_EQ(more, GetMessageW(&own, window.handle, WM_APP, WM_APP));
             // The forward ran first and took the older message, leaving 8 for the direct call.
             EXPECT_EQ(forward.wParam, 7u);
             EXPECT_EQ(own.wParam, 8u);
         }},
        {"messagef.translate_message",
         [] {
             Window window;
             // A key press is translated and answers TRUE; the WM_APP message beside it is no key
             // message and gives the other answer.
             const MSG key{window.handle, WM_KEYDOWN, 'A', 1, 0, {}};
             const MSG other{window.handle, WM_APP, 0, 0, 0, {}};
             EXPECT_EQ(messagef.translate_message(&key), TranslateMessage(&key));
             EXPECT_EQ(messagef.translate_message(&other), TranslateMessage(&other));
             EXPECT_EQ(messagef.translate_message(&key), TRUE);
             MSG character{};
             // Translating puts the character into the queue as a message of its own. Those not
             // taken here are drained with the window.
             EXPECT_TRUE(PeekMessageW(&character, window.handle, WM_CHAR, WM_CHAR, PM_REMOVE));
         }},
        {"messagef.dispatch_message",
         [] {
             Window window;
             const MSG length{window.handle, WM_GETTEXTLENGTH, 0, 0, 0, {}};
             EXPECT_EQ(messagef.dispatch_message(&length), DispatchMessageW(&length));
             // The window procedure's result comes back through the dispatch: the title's length.
             EXPECT_EQ(messagef.dispatch_message(&length), 5);
         }},
        {"messagef.post_quit_message",
         [] {
             Window window;
             messagef.post_quit_message(5);
             MSG quit{};
             // The exit code travels in wParam. The message must be taken out here, or a later
             // message loop on this thread would read it as its end.
             ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
             EXPECT_EQ(quit.wParam, 5u);
             // Posted only after the first was removed, so that the second peek can find nothing
             // but its own.
             PostQuitMessage(5);
             MSG own{};
             ASSERT_TRUE(PeekMessageW(&own, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
             EXPECT_EQ(own.wParam, quit.wParam);
         }},
        {"messagef.get_message_time",
         [] {
             Window window;
             PostMessageW(window.handle, WM_APP, 0, 0);
             MSG taken{};
             PeekMessageW(&taken, window.handle, WM_APP, WM_APP, PM_REMOVE);
             // The answer belongs to the message taken last, so no other may be fetched between
             // the peek and these checks.
             EXPECT_EQ(messagef.get_message_time(), GetMessageTime());
             EXPECT_EQ(messagef.get_message_time(), static_cast<LONG>(taken.time));
         }},
        {"messagef.get_message_pos",
         [] {
             Window window;
             PostMessageW(window.handle, WM_APP, 0, 0);
             MSG taken{};
             PeekMessageW(&taken, window.handle, WM_APP, WM_APP, PM_REMOVE);
             EXPECT_EQ(messagef.get_message_pos(), GetMessagePos());
             // The position is packed with x in the low word and y in the high word, as MAKELONG
             // does with the point stored in the message.
             EXPECT_EQ(messagef.get_message_pos(), static_cast<DWORD>(MAKELONG(taken.pt.x, taken.pt.y)));
         }},
        {"messagef.register_window_message",
         [] {
             // The same text always gives the same number within a session, so the two calls can
             // be compared directly.
             EXPECT_EQ(messagef.register_window_message(u"ForwardsTest.Message"),
                       RegisterWindowMessageW(u"ForwardsTest.Message"));
             // Registered messages are numbered from 0xC000 up, and a failed call answers 0.
             EXPECT_GE(messagef.register_window_message(u"ForwardsTest.Message"), 0xC000u);
         }},
        {"msg.window", [] { EXPECT_EQ(msg.window(sample), sample.hwnd); }},
        {"msg.message", [] { EXPECT_EQ(msg.message(sample), sample.message); }},
        {"msg.wparam", [] { EXPECT_EQ(msg.wparam(sample), sample.wParam); }},
        {"msg.lparam", [] { EXPECT_EQ(msg.lparam(sample), sample.lParam); }},
        {"msg.time", [] { EXPECT_EQ(msg.time(sample), sample.time); }},
        {"msg.point",
         [] {
             EXPECT_EQ(msg.point(sample).x, sample.pt.x);
             EXPECT_EQ(msg.point(sample).y, sample.pt.y);
         }},
        {"mousef.set_capture",
         [] {
             Window first;
             Window second;
             // The call answers the window that held the capture before. With `first` holding it,
             // that answer is a real handle and not null.
             SetCapture(first.handle);
             EXPECT_EQ(mousef.set_capture(second.handle), first.handle);
             EXPECT_EQ(GetCapture(), second.handle);
             // Swaps back with the direct call, which must name `second` just as the forward named
             // `first`.
             EXPECT_EQ(SetCapture(first.handle), second.handle);
             ReleaseCapture();
         }},
        {"mousef.get_capture",
         [] {
             Window window;
             SetCapture(window.handle);
             EXPECT_EQ(mousef.get_capture(), GetCapture());
             // Checked against the window itself, since two null answers would also be equal.
             EXPECT_EQ(mousef.get_capture(), window.handle);
             ReleaseCapture();
         }},
        {"mousef.release_capture",
         [] {
             Window window;
             SetCapture(window.handle);
             EXPECT_EQ(mousef.release_capture(), TRUE);
             EXPECT_EQ(GetCapture(), nullptr);
             // The forward has already let go, so the capture is taken again and the direct call
             // starts from the same state.
             SetCapture(window.handle);
             EXPECT_EQ(ReleaseCapture(), TRUE);
         }},
        {"cursorf.load_cursor",
         [] {
             // System cursors are shared: loading one again gives the same handle, so handles can
             // be compared and none has to be destroyed.
             EXPECT_EQ(cursorf.load_cursor(nullptr, IDC_WAIT), LoadCursorW(nullptr, IDC_WAIT));
             EXPECT_NE(cursorf.load_cursor(nullptr, IDC_WAIT), LoadCursorW(nullptr, IDC_ARROW));
         }},
        {"cursorf.set_cursor",
         [] {
             const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
             const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
             // Sets a known cursor first, because the forward's answer is the cursor that was
             // there before.
             SetCursor(arrow);
             EXPECT_EQ(cursorf.set_cursor(wait), arrow);
             EXPECT_EQ(GetCursor(), wait);
             EXPECT_EQ(SetCursor(arrow), wait);
         }},
        {"cursorf.get_cursor",
         [] {
             // The cross is used by no other case here, so a cursor left over from one cannot pass
             // for it.
             SetCursor(LoadCursorW(nullptr, IDC_CROSS));
             EXPECT_EQ(cursorf.get_cursor(), GetCursor());
             EXPECT_EQ(cursorf.get_cursor(), LoadCursorW(nullptr, IDC_CROSS));
         }},
        {"cursorf.get_cursor_pos",
         [] {
             // The starting values differ, so the points agree only if both were written. The
             // mouse has to rest between the two reads.
             POINT forward{-1, -1}, own{-2, -2};
             EXPECT_EQ(cursorf.get_cursor_pos(&forward), GetCursorPos(&own));
             EXPECT_EQ(forward.x, own.x);
             EXPECT_EQ(forward.y, own.y);
         }},
    };
}
