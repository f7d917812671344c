/*
 * Holds the message queue and delivers from it. Posted messages and user input are stored, while
 * WM_QUIT is a flag, and paint and timer messages are made only when a loop asks and nothing
 * earlier in the order fits. Both the exported calls and message boxes take messages through
 * peek_message; get_message adds waiting, in which the scripted user acts. Sending skips the queue
 * and calls the window procedure at once.
 */
#include "message_queue.h"

#include <deque>
#include <utility>
#include <variant>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "input.h"
#include "keyboard.h"
#include "message_stamp.h"
#include "painting.h"
#include "step_source.h"
#include "timers.h"
#include "user_record.h"
#include "virtual_clock.h"
#include "window.h"
#include "window_procedure.h"

namespace win32 {
namespace {

// One input, or a sequence that hands out its inputs as they are taken.
using QueuedInput = std::variant<RawInput, std::unique_ptr<InputSequence>>;

struct Queue {
    std::deque<MSG> posted;
    std::deque<QueuedInput> input;
    // Kept apart from the posted messages so that quitting waits until those and the input are
    // used up.
    bool quit = false;
    int quit_code = 0;
};

Queue& queue() {
    static Queue& thread_queue = lasting_state<Queue>();
    return thread_queue;
}

bool in_range(const PeekFilter& filter, UINT message) {
    // Two zeros mean no limit. Otherwise both ends belong to the range: 0x100 to 0x102 takes
    // WM_KEYDOWN (0x100) and WM_CHAR (0x102), but not WM_PAINT (0xF).
    return (filter.first == 0 && filter.last == 0) || (message >= filter.first && message <= filter.last);
}

// A window filter takes the window's children too; -1 takes messages without a window.
bool for_window(const PeekFilter& filter, HWND window) {
    if (!filter.window) return true;
    if (filter.window == reinterpret_cast<HWND>(-1)) return window == nullptr;
    return window == filter.window || is_descendant(filter.window, window);
}

bool accepts(const PeekFilter& filter, const MSG& message) {
    return in_range(filter, message.message) && for_window(filter, message.hwnd);
}

bool peek_posted(MSG& message, const PeekFilter& filter) {
    auto& posted = queue().posted;
    for (auto each = posted.begin(); each != posted.end(); ++each) {
        // Messages that do not fit are passed over and keep their place for a later call.
        if (!accepts(filter, *each)) continue;
        message = *each;
        // Erasing invalidates the iterator, so the message is copied before and the loop is left
        // right after.
        if (filter.remove) posted.erase(each);
        return true;
    }
    return false;
}

// Returns a copy, which stays usable after drop_first_input has changed the queue. The queue must
// not be empty.
RawInput first_input(const std::deque<QueuedInput>& input) {
    const QueuedInput& first = input.front();
    if (const auto* sequence = std::get_if<std::unique_ptr<InputSequence>>(&first)) return (*sequence)->current();
    return std::get<RawInput>(first);
}

void drop_first_input(std::deque<QueuedInput>& input) {
    auto* sequence = std::get_if<std::unique_ptr<InputSequence>>(&input.front());
    // A sequence stays at the front while advance reports more input, so its inputs come out
    // together, ahead of whatever was queued behind it.
    if (sequence && (*sequence)->advance()) return;
    input.pop_front();
}

// Input is taken in the order it came; what no window takes is dropped. Taking input is the
// user's doing, so a loop busy with a long typed text is not taken for one that spins.
bool peek_input(MSG& message, const PeekFilter& filter) {
    auto& input = queue().input;
    while (!input.empty()) {
        const RawInput raw = first_input(input);
        const auto resolved = resolve_input(raw);
        if (!resolved) {
            // Input without a taker still counts for the key state, or a key released then would
            // seem held. This happens even when the caller only peeks.
            track_key_state(raw);
            drop_first_input(input);
            continue;
        }
        // Unlike posted messages, input is not searched past the first that resolves: later input
        // must not overtake it, so a filter that refuses it sees no input at all.
        if (!accepts(filter, *resolved)) return false;
        message = *resolved;
        if (filter.remove) {
            // The input leaves the queue before its effects are applied; raw is a copy and remains
            // valid.
            drop_first_input(input);
            take_input(raw, message);
            reset_dispatch_count();
        }
        return true;
    }
    return false;
}

bool peek_quit(MSG& message, const PeekFilter& filter) {
    Queue& thread_queue = queue();
    // The window filter is not asked, so WM_QUIT also reaches a loop that reads for a single
    // window. The message range does apply.
    if (!thread_queue.quit || !filter.with_quit || !in_range(filter, WM_QUIT)) return false;
    message = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(thread_queue.quit_code), 0, 0, {}};
    if (filter.remove) thread_queue.quit = false;
    return true;
}

bool peek_paint(MSG& message, const PeekFilter& filter) {
    if (!in_range(filter, WM_PAINT)) return false;
    // Nothing is taken from a queue here, and filter.remove plays no part: WM_PAINT comes again
    // until the window's invalid area is validated.
    const HWND window = window_needing_paint([&](HWND each) { return for_window(filter, each); });
    if (!window) return false;
    message = MSG{window, WM_PAINT, 0, 0, 0, {}};
    return true;
}

bool peek_timer(MSG& message, const PeekFilter& filter) {
    if (!in_range(filter, WM_TIMER)) return false;
    const auto timer = due_timer([&](HWND each) { return for_window(filter, each); }, filter.remove);
    if (!timer) return false;
    message = *timer;
    return true;
}

}  // namespace

void queue_input(const RawInput& input) { queue().input.emplace_back(input); }

void queue_input(std::unique_ptr<InputSequence> inputs) { queue().input.emplace_back(std::move(inputs)); }

LRESULT send_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const Window* found = find_window(window);
    if (!found) return 0;
    return call_procedure(found->procedure, found->unicode, true, window, message, wparam, lparam);
}

bool post_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // A null window is allowed and posts a message that belongs to no window.
    if (window && !find_window(window)) return false;
    queue().posted.push_back(MSG{window, message, wparam, lparam, tick_count(), {}});
    return true;
}

void drop_messages_for(HWND window) {
    // Only posted messages name their window in the queue. Stored input is left alone, as its
    // window is worked out when it is looked at.
    std::erase_if(queue().posted, [&](const MSG& message) { return message.hwnd == window; });
}

// A loop that finds its whole queue empty has caught up, as one waiting for the user would: it
// does not spin, however many messages it dispatched before.
bool peek_message(MSG& message, const PeekFilter& filter) {
    // The order of these calls is the priority, and the first hit ends the search. Painting and
    // timers therefore wait until no posted message, input or quit fits the filter.
    const bool found = peek_posted(message, filter) || peek_input(message, filter) || peek_quit(message, filter) ||
                       peek_paint(message, filter) || peek_timer(message, filter);
    if (found) {
        // The time becomes that of taking, replacing the one set at posting.
        message.time = tick_count();
    } else if (!filter.window && filter.first == 0 && filter.last == 0) {
        reset_dispatch_count();
    }
    return found;
}

bool get_message(MSG& message, const PeekFilter& filter) {
    for (;;) {
        if (peek_message(message, filter)) return message.message != WM_QUIT;
        // Each turn lets the user do one more thing and then looks again, since that may have
        // brought nothing this filter accepts. When the user can do no more, the message is
        // cleared and false ends the caller's loop as WM_QUIT would.
        if (!let_user_act()) {
            message = MSG{};
            return false;
        }
    }
}

LRESULT dispatch_message(const MSG& message) {
    count_dispatch();
    // A timer set with a callback carries its address in lParam, and the callback runs in place of
    // the window procedure.
    if (message.message == WM_TIMER && message.lParam) {
        reinterpret_cast<TIMERPROC>(message.lParam)(message.hwnd, WM_TIMER, message.wParam, tick_count());
        return 0;
    }
    return send_message(message.hwnd, message.message, message.wParam, message.lParam);
}

void post_quit(int exit_code) {
    // A second call before WM_QUIT is taken does not queue another; it only replaces the exit
    // code.
    queue().quit = true;
    queue().quit_code = exit_code;
}

}  // namespace win32

using win32::exported_call;

extern "C" LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return exported_call("SendMessageW", LRESULT{}, [&] { return win32::send_message(window, message, wparam, lparam); });
}

extern "C" LRESULT SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return exported_call("SendMessageA", LRESULT{}, [&]() -> LRESULT {
        const win32::Window* found = win32::find_window(window);
        if (!found) return 0;
        // Differs from send_message in the third argument, which marks the message as coming from
        // the ANSI call.
        return win32::call_procedure(found->procedure, found->unicode, false, window, message, wparam, lparam);
    });
}

extern "C" BOOL PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return exported_call("PostMessageW", FALSE, [&] {
        return win32::post_message(window, message, wparam, lparam) ? TRUE : FALSE;
    });
}

extern "C" void PostQuitMessage(int exit_code) { win32::post_quit(exit_code); }

extern "C" BOOL GetMessageW(LPMSG message, HWND window, UINT first, UINT last) {
    return exported_call("GetMessageW", FALSE, [&] {
        // Taken into a local first, so a null pointer from the caller is not written to, though
        // the message is still used up.
        MSG taken{};
        const bool more = win32::get_message(taken, {window, first, last, true, true});
        win32::stamp_taken_message(taken);
        if (message) *message = taken;
        return more ? TRUE : FALSE;
    });
}

extern "C" BOOL PeekMessageW(LPMSG message, HWND window, UINT first, UINT last, UINT remove) {
    return exported_call("PeekMessageW", FALSE, [&] {
        MSG taken{};
        if (!win32::peek_message(taken, {window, first, last, (remove & PM_REMOVE) != 0, true})) return FALSE;
        // Stamped even without PM_REMOVE, so a mere peek also changes what GetMessageTime and
        // GetMessagePos report.
        win32::stamp_taken_message(taken);
        if (message) *message = taken;
        return TRUE;
    });
}

extern "C" BOOL TranslateMessage(const MSG* message) {
    return exported_call("TranslateMessage", FALSE, [&] {
        if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) return FALSE;
        const auto character = win32::character_for_key(message->wParam);
        if (!character) return FALSE;
        const UINT kind = message->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
        // Posted messages come before input, so the character reaches the loop ahead of the next
        // key and typed text keeps its order.
        win32::post_message(message->hwnd, kind, *character, message->lParam);
        return TRUE;
    });
}

extern "C" LRESULT DispatchMessageW(const MSG* message) {
    return exported_call("DispatchMessageW", LRESULT{}, [&] {
        return message ? win32::dispatch_message(*message) : LRESULT{};
    });
}
