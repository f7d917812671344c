/*
 * Checks the order in which a queue gives its messages, how they are filtered, and the scripted
 * user and settable clock that feed it. Tests post messages, set timers and script steps, then
 * take messages themselves or let the user's pump run, and look at what the windows logged. The
 * log is one shared object and the queue outlives a test, so the fixture resets the first before
 * each test and drains the second after it.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "message_log.h"

namespace {

using win32_test::MessageLog;
using Entries = std::vector<std::string>;

class Queue : public testing::Test {
protected:
    void SetUp() override { log.reset(); }
    void TearDown() override {
        // Windows go before the drain, so messages left by their destruction are taken too. A
        // leftover WM_QUIT or post would otherwise turn up in the next test.
        log.destroy_all();
        MSG drained;
        while (PeekMessageW(&drained, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    // Takes messages with GetMessageW until WM_QUIT or failure, naming each.
    std::vector<std::string> run_loop(int limit) {
        std::vector<std::string> taken;
        MSG message;
        // The limit lets a test stop while messages are still to come, or before a further call
        // would have to wait for the user.
        for (int count = 0; count < limit; ++count) {
            const BOOL more = GetMessageW(&message, nullptr, 0, 0);
            // The number after the blank is wParam, so "WM_APP+ 1" is WM_APP itself posted with 1.
            // WM_QUIT is recorded as well, since the name is taken before the loop ends.
            taken.push_back(std::string(win32_test::message_name(message.message)) + " " +
                            std::to_string(message.wParam));
            if (!more) break;
            TranslateMessage(&message);
            // A paint message has to reach the window procedure, because it comes again until the
            // window is validated.
            DispatchMessageW(&message);
        }
        return taken;
    }

    MessageLog& log = MessageLog::instance();
};

TEST_F(Queue, GivesPostedThenQuitThenPaintThenTimers) {
    const HWND window = log.create(u"window", WS_POPUP | WS_VISIBLE);
    const HWND stale = log.create(u"stale", WS_POPUP);
    DestroyWindow(stale);
    SetTimer(window, 9, 100, nullptr);
    win32::user::advance_clock(100);
    PostMessageW(window, WM_APP, 1, 0);
    PostMessageW(window, WM_APP, 2, 0);
    PostQuitMessage(7);
    // The handle is dead, so the post fails and no entry with 3 may appear below.
    EXPECT_FALSE(PostMessageW(stale, WM_APP, 3, 0));

    // WM_QUIT was posted last, yet it comes before the paint that the visible window has been owed
    // since its creation.
    EXPECT_EQ(run_loop(3), (Entries{"WM_APP+ 1", "WM_APP+ 2", "WM_QUIT 7"}));
    EXPECT_EQ(run_loop(2), (Entries{"WM_PAINT 0", "WM_TIMER 9"})) << "the clock moves only once all else is done";
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(Queue, PostedCharactersComeBeforeTheNextInput) {
    const HWND window = log.create(u"window", WS_POPUP | WS_VISIBLE);
    // Takes away the paint owed to a window created visible, leaving only the typing to handle.
    ValidateRect(window, nullptr);
    win32::user::type("a");
    win32::user::pump();
    // 65 is the key code and 97 the character "a". The last number is 0xC0000001: a repeat count
    // of 1 with the two top bits that mark a key going up.
    EXPECT_EQ(log.entries({WM_KEYDOWN, WM_CHAR, WM_KEYUP}),
              (Entries{"window WM_KEYDOWN(65,1)", "window WM_CHAR(97,1)", "window WM_KEYUP(65,3221225473)"}));
}

struct TickCase {
    const char* name;
    // Milliseconds for each advance in turn; ticks holds the GetTickCount values that the callback
    // should see.
    std::vector<unsigned> advances;
    std::vector<DWORD> ticks;
};

// Global because a timer callback gets no pointer to the test.
std::vector<DWORD> ticks_seen;

void CALLBACK record_tick(HWND, UINT, UINT_PTR, DWORD) { ticks_seen.push_back(GetTickCount()); }

TEST_F(Queue, TicksRunAtTheirDueTimeAsTheClockAdvances) {
    // 1700 + 5000 = 6700 leaves room for ticks at 1700, 3400 and 5100, as the next is due at 6800.
    // Each must read its own due time, not the time at which the advance ends.
    const TickCase cases[] = {
        {"advance 1700 then 5000", {1700, 5000}, {1700, 3400, 5100}},
        {"short of the first tick", {1699}, {}},
        {"exactly two periods at once", {3400}, {1700, 3400}},
    };
    for (const TickCase& tick_case : cases) {
        log.reset();
        SYSTEMTIME date{2001, 1, 1, 1, 0, 0, 0, 0};
        // The expected ticks are absolute, so each case starts again from zero.
        win32::user::set_clock(0, date);
        ticks_seen.clear();
        // With no window SetTimer chooses the id itself, so the result is kept for KillTimer.
        const UINT_PTR timer = SetTimer(nullptr, 0, 1700, record_tick);
        for (const unsigned advance : tick_case.advances) win32::user::advance_clock(advance);
        win32::user::pump();
        EXPECT_EQ(ticks_seen, tick_case.ticks) << tick_case.name;
        KillTimer(nullptr, timer);
    }
}

// Atomic because the outside thread writes it while the timer callback reads it.
std::atomic<bool> outside_done{false};

void CALLBACK tell_when_outside_done(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!outside_done) return;
    // Killed before the box opens: the box runs a message loop of its own, where a further tick
    // would open a second box.
    KillTimer(nullptr, timer);
    MessageBoxW(nullptr, u"Done", u"Outside", MB_OK);
}

// While the person waits, time passes for real, so work outside the program ends meanwhile and
// its timer sees it; the box it opens ends the wait.
TEST_F(Queue, AWaitLetsTimePassUntilTheProgramAsks) {
    const DWORD start = GetTickCount();
    std::thread outside([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        outside_done = true;
    });
    SetTimer(nullptr, 0, 10, tell_when_outside_done);
    win32::user::wait(60000);
    // Scripted after the wait, for the box that the timer opens.
    win32::user::answer_box("OK");
    win32::user::pump();
    // Joined before the first ASSERT, which may leave the test: a thread destroyed unjoined ends
    // the whole program.
    outside.join();
    const auto boxes = win32::user::boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].answer, IDOK);
    EXPECT_LT(GetTickCount() - start, 60000u) << "the box ended the wait";
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(Queue, SettingATimerAgainRestartsIt) {
    const HWND window = log.create(u"window", WS_POPUP);
    SYSTEMTIME date{2001, 1, 1, 1, 0, 0, 0, 0};
    win32::user::set_clock(0, date);
    SetTimer(window, 1, 1000, nullptr);
    win32::user::advance_clock(600);
    // Lets the 600 ms pass before the timer is set again.
    win32::user::pump();
    SetTimer(window, 1, 1000, nullptr);
    win32::user::advance_clock(1000);
    win32::user::pump();
    // The first setting would have ticked at 1000. Setting it again at 600 moves that to 1600,
    // where the clock stops, so there is exactly one tick.
    EXPECT_EQ(log.entries({WM_TIMER}), (Entries{"window WM_TIMER(1,0)"}));
    EXPECT_EQ(GetTickCount(), 1600u);
    EXPECT_TRUE(KillTimer(window, 1));
    EXPECT_FALSE(KillTimer(window, 1));
}

TEST_F(Queue, TheClockStartsWhereItIsSet) {
    // The third field is the day of the week and the fourth the day: Thursday, 29 February. Adding
    // 600 ms to 23:59:59.500 gives 00:00:00.100 on 1 March.
    SYSTEMTIME start{2024, 2, 4, 29, 23, 59, 59, 500};
    win32::user::set_clock(1000, start);
    win32::user::advance_clock(600);
    win32::user::pump();
    SYSTEMTIME now;
    GetSystemTime(&now);
    EXPECT_EQ(GetTickCount(), 1600u);
    EXPECT_EQ(now.wYear, 2024);
    EXPECT_EQ(now.wMonth, 3);
    EXPECT_EQ(now.wDay, 1);
    EXPECT_EQ(now.wDayOfWeek, 5) << "1 March 2024 was a Friday";
    EXPECT_EQ(now.wHour, 0);
    EXPECT_EQ(now.wMilliseconds, 100);
}

TEST_F(Queue, PeekFiltersByRangeAndWindowAndTakesNoSteps) {
    // None of the three windows is visible, so no WM_PAINT mixes with the posted messages.
    const HWND parent = log.create(u"parent", WS_POPUP);
    const HWND child = log.create(u"child", WS_CHILD, parent);
    const HWND other = log.create(u"other", WS_POPUP);
    PostMessageW(other, WM_APP, 1, 0);
    PostMessageW(child, WM_APP + 1, 2, 0);
    PostMessageW(nullptr, WM_APP + 2, 3, 0);
    win32::user::key("Tab");
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, parent, 0, 0, PM_NOREMOVE)) << "a window filter takes its children";
    EXPECT_EQ(message.hwnd, child);
    // The range filter takes the third message out of turn, ahead of the two posted before it.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_APP + 2, WM_APP + 2, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3u);
    // A handle of -1 asks only for messages posted to no window, and the one there was has just
    // been taken.
    ASSERT_TRUE(PeekMessageW(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE) == FALSE);
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.wParam, 1u);
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    // The child's message is still here because the first peek did not remove it.
    EXPECT_EQ(message.wParam, 2u);
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    // The Tab key is still waiting: a peek on an empty queue returns without playing the next
    // step.
    EXPECT_EQ(win32::user::steps_left(), 1u);
}

TEST_F(Queue, AnEmptyScriptEndsTheWaitWithAMessage) {
    MSG message;
    // With no message and no step left the call returns FALSE instead of blocking, and WM_NULL
    // tells this from a real WM_QUIT.
    EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_NULL));
    EXPECT_EQ(log.failures, (Entries{"win32: nothing scripted: message loop waits for the user"}));
}

TEST_F(Queue, AnAnswerWhereALoopWaitsIsAScriptError) {
    win32::user::answer_box("OK");
    MSG message;
    // The queue is empty and the next step answers a box, which a message loop cannot use, so the
    // wait ends with a failure naming the step.
    EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(log.failures,
              (Entries{"win32: step answer_box: message loop waits for the user, not for answer_box"}));
}

TEST_F(Queue, PaintComesWhileAShownWindowStaysInvalid) {
    const HWND window = log.create(u"window", WS_POPUP | WS_VISIBLE);
    const HWND hidden = log.create(u"hidden", WS_POPUP);
    // Does the first painting, so the only invalid area afterwards is the one the test makes.
    win32::user::pump();
    InvalidateRect(hidden, nullptr, TRUE);
    EXPECT_FALSE(GetUpdateRect(hidden, nullptr, FALSE)) << "a hidden window keeps no invalid area";

    const RECT part{5, 5, 20, 20};
    InvalidateRect(window, &part, TRUE);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.right, 20);
    EXPECT_TRUE(LockWindowUpdate(window));
    EXPECT_FALSE(LockWindowUpdate(hidden)) << "one window is locked at a time";
    log.clear();
    win32::user::pump();
    EXPECT_TRUE(log.entries({WM_PAINT}).empty()) << "a locked window waits";
    // Null ends the lock. The invalid area was kept meanwhile, so UpdateWindow still has something
    // to paint.
    LockWindowUpdate(nullptr);
    UpdateWindow(window);
    EXPECT_EQ(log.entries({WM_PAINT}), (Entries{"window WM_PAINT(0,0)"}));
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "DefWindowProcW validates";
}

LRESULT CALLBACK never_paints(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Returning without validating leaves the window invalid, so the queue gives WM_PAINT again
    // and again.
    if (message == WM_PAINT) return 0;
    return DefWindowProcW(window, message, wparam, lparam);
}

TEST_F(Queue, ALoopThatNeverWaitsIsStopped) {
    WNDCLASSW unpainted{};
    unpainted.lpfnWndProc = never_paints;
    unpainted.lpszClassName = u"NeverPaints";
    RegisterClassW(&unpainted);
    const HWND window = CreateWindowExW(0, u"NeverPaints", u"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                        nullptr, nullptr);
    MSG message;
    while (log.failures.empty() && GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
    // The loop above has no other way out in this test, as nobody posts WM_QUIT: the recorded
    // failure is what ends it.
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_EQ(log.failures.front(),
              "win32: 1000000 messages dispatched without a step of the user while message loop runs");
    DestroyWindow(window);
}

// A loop that drains its queue each round is at rest between rounds, however many messages it
// dispatches in all.
TEST_F(Queue, ALoopThatCatchesUpWithItsQueueIsNoSpin) {
    WNDCLASSW plain{};
    plain.lpfnWndProc = DefWindowProcW;
    plain.lpszClassName = u"BusyLoop";
    RegisterClassW(&plain);
    const HWND window = CreateWindowExW(0, u"BusyLoop", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    MSG message;
    // 1001 rounds of 1000 make 1001000 dispatches, more than the 1000000 that stop the loop in the
    // test before. Emptying the queue in each round is what keeps this one from failing.
    for (int round = 0; round < 1001 && log.failures.empty(); ++round) {
        for (int each = 0; each < 1000; ++each) PostMessageW(window, WM_APP, 0, 0);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    EXPECT_TRUE(log.failures.empty());
    DestroyWindow(window);
}

}  // namespace
