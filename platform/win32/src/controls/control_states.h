#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>

#include "../window/window_lifetime.h"
#include "control_look.h"

namespace win32 {

// The state of each control of one class, keyed by its window. It goes when the window is
// freed, even behind a subclass that swallowed WM_DESTROY and WM_NCDESTROY.
template <typename State>
class ControlStates {
public:
    ControlStates() {
        when_window_freed([this](HWND window) { states_.erase(window); });
    }
    ControlStates(const ControlStates&) = delete;
    ControlStates& operator=(const ControlStates&) = delete;

    State& create(HWND window) {
        auto& state = states_[window];
        state = std::make_unique<State>();
        return *state;
    }

    State* find(HWND window) {
        const auto found = states_.find(window);
        return found == states_.end() ? nullptr : found->second.get();
    }

private:
    std::map<HWND, std::unique_ptr<State>> states_;
};

// Runs a control's procedure: the state lives from WM_NCCREATE until the window is freed, and what
// handle leaves unanswered (nullopt) goes to the shared look messages, then to DefWindowProcW.
template <typename State, typename Handler>
LRESULT dispatch_to_control(ControlStates<State>& states, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                            Handler&& handle) {
    if (message == WM_NCCREATE) states.create(window);
    State* state = states.find(window);
    if (!state) return DefWindowProcW(window, message, wparam, lparam);
    if (const std::optional<LRESULT> answer = handle(*state)) return *answer;
    if (const std::optional<LRESULT> answer = handle_look_message(window, state->look, message, wparam, lparam)) {
        return *answer;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace win32
