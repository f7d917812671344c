/*
 * Forwards each helper to the win32 layer's scripted user and keeps the layer's own types out of
 * the signatures: windows cross as void pointers, and boxes are copied into PromptShown values.
 */
#include "scripted_person.h"

#include <win32/user.h>

// The callback holds the list by reference, so the list must outlive the last message of the
// script.
void start_scripted_person(std::vector<std::string>& failures) {
    win32::user::start_test([&failures](const std::string& message) { failures.push_back(message); });
}

void person_answers(const std::optional<std::string>& answer) {
    if (answer) {
        win32::user::answer_prompt(*answer);
    } else {
        win32::user::answer("answer_prompt", {});
    }
}

std::vector<PromptShown> prompts_shown() {
    std::vector<PromptShown> shown;
    for (const win32::user::Box& box : win32::user::boxes()) shown.push_back({box.caption, box.text, box.answer == IDOK});
    return shown;
}

void* desktop_window() { return GetDesktopWindow(); }

void* new_window() {
    return CreateWindowExW(0, u"Static", u"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

void destroy_window(void* window) { DestroyWindow(static_cast<HWND>(window)); }
