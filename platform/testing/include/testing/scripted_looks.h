#pragma once

// Actions at chosen points of a program run in-process by the scripted user: `then` queues a
// step after the steps queued so far, at which the action runs inside the program's message
// loop, to read what the windows show or to change the world under the program. Tests using it
// link win32.

#include "win32/user.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <utility>

class ScriptedLooks {
public:
    ScriptedLooks() = default;
    ScriptedLooks(const ScriptedLooks&) = delete;
    ScriptedLooks& operator=(const ScriptedLooks&) = delete;

    // The step moves the virtual clock on, so the timer of `run` fires and takes the action.
    void then(std::function<void()> action) {
        actions_.push_back(std::move(action));
        win32::user::advance_clock(interval);
    }

    // Runs the program, which returns when its last form closes.
    void run(const std::function<void()>& program) {
        const Timer timer(this);
        program();
    }

private:
    static constexpr unsigned interval = 1000;

    // A thread timer that reaches the running looks, killed however the run ends.
    class Timer {
    public:
        explicit Timer(ScriptedLooks* looks) : id_(SetTimer(nullptr, 0, interval, tick)) { active_ = looks; }
        ~Timer() {
            KillTimer(nullptr, id_);
            active_ = nullptr;
        }
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;

    private:
        UINT_PTR id_;
    };

    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        if (active_ == nullptr || active_->actions_.empty()) return;
        const std::function<void()> action = std::move(active_->actions_.front());
        active_->actions_.pop_front();
        action();
    }

    inline static ScriptedLooks* active_ = nullptr;
    std::deque<std::function<void()>> actions_;
};
