#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>

#include "control_look.h"

namespace win32 {

// The state of each control of one class, keyed by its window. A subclass may swallow
// WM_NCDESTROY, so creation also drops the state of every window that no longer exists.
template <typename State>
class ControlStates {
public:
    State& create(HWND window) {
        std::erase_if(states_, [](const auto& entry) { return !IsWindow(entry.first); });
        auto& state = states_[window];
        state = std::make_unique<State>();
        return *state;
    }

    State* find(HWND window) {
        const auto found = states_.find(window);
        return found == states_.end() ? nullptr : found->second.get();
    }

    void erase(HWND window) { states_.erase(window); }

private:
    std::map<HWND, std::unique_ptr<State>> states_;
};

// Runs a control's procedure: the state lives from WM_NCCREATE to WM_NCDESTROY, and what handle
// leaves unanswered (nullopt) goes to the shared look messages, then to DefWindowProcW.
template <typename State, typename Handler>
LRESULT dispatch_to_control(ControlStates<State>& states, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                            Handler&& handle) {
    if (message == WM_NCCREATE) states.create(window);
    State* state = states.find(window);
    if (!state) return DefWindowProcW(window, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        const LRESULT result = DefWindowProcW(window, message, wparam, lparam);
        states.erase(window);
        return result;
    }
    if (const std::optional<LRESULT> answer = handle(*state)) return *answer;
    if (const std::optional<LRESULT> answer = handle_look_message(window, state->look, message, wparam, lparam)) {
        return *answer;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace win32
