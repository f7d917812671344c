/*
 * Keeps the running timers and turns those that fall due into `WM_TIMER` messages, measured on the
 * virtual clock. Nothing fires by itself: `due_timer` has to be asked for a message, and
 * `next_timer_due` tells how far the clock must move for the next one. All functions share one
 * list, in which a window and an id together name a timer.
 */
#include "timers.h"

#include <algorithm>
#include <vector>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "virtual_clock.h"
#include "window.h"

namespace win32 {
namespace {

constexpr UINT shortest_interval = 10;

struct Timer {
    HWND window;
    UINT_PTR id;
    UINT interval;
    TIMERPROC procedure;
    std::uint64_t due;
};

struct Timers {
    std::vector<Timer> running;  // in the order they were set, which breaks ties
    // Numbers the timers that have no window. It starts at 1 because 0 is what `SetTimer` answers
    // on failure.
    UINT_PTR next_thread_id = 1;
};

Timers& timers() {
    static Timers& all = lasting_state<Timers>();
    return all;
}

auto same_timer(HWND window, UINT_PTR id) {
    return [=](const Timer& timer) { return timer.window == window && timer.id == id; };
}

UINT_PTR set_timer(HWND window, UINT_PTR id, UINT interval, TIMERPROC procedure) {
    Timers& all = timers();
    // Without a window, the caller's id counts only if it names a running timer, which is then
    // restarted. Otherwise a new id is handed out: asking for 7 first may give 1, and passing 1
    // later restarts that timer.
    if (!window && std::ranges::none_of(all.running, same_timer(nullptr, id))) id = all.next_thread_id++;
    // An interval of 0 or 1 becomes 10, so a timer is never due again at the moment it was set.
    interval = std::max(interval, shortest_interval);
    const Timer timer{window, id, interval, procedure, clock_now() + interval};
    // The same id restarts the timer in its place.
    if (const auto found = std::ranges::find_if(all.running, same_timer(window, id)); found != all.running.end()) {
        *found = timer;
    } else {
        all.running.push_back(timer);
    }
    // A window's timer may have id 0, but returning 0 would read as failure. The timer itself
    // keeps id 0.
    return id ? id : 1;
}

}  // namespace

// With `take` false the timer stays due and the same message can be found again. A timer of
// interval 50 that was due at 100 but is taken at 130 is next due at 180, not 150.
std::optional<MSG> due_timer(const std::function<bool(HWND)>& accepted, bool take) {
    auto& running = timers().running;
    const std::uint64_t now = clock_now();
    auto earliest = running.end();
    for (auto timer = running.begin(); timer != running.end(); ++timer) {
        // The strict comparison leaves a tie to the timer that stands first in the list.
        if (timer->due <= now && accepted(timer->window) && (earliest == running.end() || timer->due < earliest->due)) {
            earliest = timer;
        }
    }
    if (earliest == running.end()) return std::nullopt;
    // The procedure travels in `lParam`, null if there is none.
    const MSG message{earliest->window, WM_TIMER, earliest->id, reinterpret_cast<LPARAM>(earliest->procedure),
                      tick_count(), {}};
    // One WM_TIMER per timer: the next tick is counted from this one, never piled up.
    if (take) earliest->due = now + earliest->interval;
    return message;
}

std::optional<std::uint64_t> next_timer_due() {
    const std::uint64_t now = clock_now();
    std::optional<std::uint64_t> next;
    for (const Timer& timer : timers().running) {
        // Timers already due are skipped, as waiting for them would not move the clock;
        // `due_timer` reports those.
        if (timer.due > now && (!next || timer.due < *next)) next = timer.due;
    }
    return next;
}

void kill_timers_of(HWND window) {
    std::erase_if(timers().running, [&](const Timer& timer) { return timer.window == window; });
}

}  // namespace win32

extern "C" UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure) {
    return win32::exported_call("SetTimer", UINT_PTR{}, [&]() -> UINT_PTR {
        // A null window is allowed and makes a timer without one; a handle that names no window is
        // refused.
        if (window && !win32::find_window(window)) return 0;
        return win32::set_timer(window, id, milliseconds, procedure);
    });
}

extern "C" BOOL KillTimer(HWND window, UINT_PTR id) {
    return win32::exported_call("KillTimer", FALSE, [&] {
        return std::erase_if(win32::timers().running, win32::same_timer(window, id)) > 0 ? TRUE : FALSE;
    });
}
