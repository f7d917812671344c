#include "while_open.h"

#include "win32/user.h"

#include <windows.h>

#include <map>

namespace {

// The window layer's shortest timer interval.
constexpr UINT look_delay = 10;

// Looks not run yet by their timers; each waits one more step of the clock than the one before.
std::map<UINT_PTR, std::function<void()>>& pending_looks() {
    static std::map<UINT_PTR, std::function<void()>> looks;
    return looks;
}

void CALLBACK run_look(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const auto found = pending_looks().find(timer);
    if (found == pending_looks().end()) return;
    const std::function<void()> look = std::move(found->second);
    pending_looks().erase(found);
    look();
}

}  // namespace

void look_while_open(std::function<void()> look) {
    const auto delay = static_cast<UINT>(look_delay * (pending_looks().size() + 1));
    pending_looks()[SetTimer(nullptr, 0, delay, run_look)] = std::move(look);
    win32::user::advance_clock(look_delay);
}
