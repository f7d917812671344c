/*
 * Runs a message box without showing one: the answer comes from the scripted steps. While the box
 * is open it disables the windows it blocks, takes the activation away and works through the
 * queued messages; then it takes the answer and puts things back. Both exported forms end in
 * message_box, which works in UTF-8.
 */
#include <text/utf.h>

#include <algorithm>
#include <string>

#include "../exported_call.h"
#include "activation.h"
#include "box_answers.h"
#include "message_queue.h"
#include "step_source.h"
#include "user_record.h"
#include "window.h"
#include "win32/user.h"

namespace win32 {
namespace {

// The windows a box disables while it waits: its owner's top-level window, or with
// MB_TASKMODAL and no owner every top-level window of the program.
std::vector<HWND> disable_for_box(HWND owner, UINT type) {
    std::vector<HWND> candidates;
    if (const HWND root = root_of(owner)) {
        candidates.push_back(root);
    } else if (type & MB_TASKMODAL) {
        candidates = top_level_windows();
    }
    std::vector<HWND> disabled;
    for (HWND window : candidates) {
        // Only windows disabled here are returned, so one the program had disabled before stays so
        // after the box closes.
        if (IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            disabled.push_back(window);
        }
    }
    return disabled;
}

int answer_of(const std::vector<StepArgument>& arguments, UINT type, const std::string& what) {
    // The argument list must not be empty. Its first text names the button, which must be one that
    // this box type offers.
    const std::string& name = arguments.front().text;
    const int answer = box_answer_id(name);
    const std::vector<int> buttons = box_buttons(type);
    if (std::ranges::find(buttons, answer) != buttons.end()) return answer;
    fail("win32: " + name + " is no button of " + what);
    return 0;
}

int message_box(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    // Recorded with answer 0 before the queue runs, since handlers may open further boxes; the
    // real answer is filled in at the end.
    const std::size_t box = record_box({caption, text, type, 0});
    const std::string what = "message box \"" + caption + "\"";
    const Waiting waiting(what);
    const std::vector<HWND> disabled = disable_for_box(owner, type);
    // The box takes the activation while it is open and gives it back when answered.
    const HWND active = active_window();
    const ShownBox shown({caption, text, type, active ? active : root_of(owner)});
    set_active(nullptr, WA_INACTIVE);
    // What is queued runs first; boxes it opens take their answers before this one.
    MSG message;
    // The last field leaves WM_QUIT pending, so the program's own loop still receives it after the
    // box.
    while (peek_message(message, {nullptr, 0, 0, true, false})) {
        TranslateMessage(&message);
        dispatch_message(message);
    }
    const auto arguments = take_answer("answer_box");
    const int answer = arguments ? answer_of(*arguments, type, what) : 0;
    // Windows are enabled before the activation goes back, so that it does not go to a disabled
    // owner.
    for (auto window = disabled.rbegin(); window != disabled.rend(); ++window) EnableWindow(*window, TRUE);
    // A handler may have destroyed the window or activated another in the meantime; neither is
    // overridden.
    if (IsWindow(active) && !active_window()) set_active(active, WA_ACTIVE);
    set_box_answer(box, answer);
    if (answer && !in_test()) {
        echo("box \"" + caption + "\" " + hex_flags(type) + ": " + text + " -> " + box_answer_name(answer));
    }
    return answer;
}

}  // namespace
}  // namespace win32

extern "C" int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    return win32::exported_call("MessageBoxW", 0, [&] {
        // A null caption becomes "Error", while an empty one stays empty.
        return win32::message_box(owner, text ? text::utf16_to_utf8(text) : std::string(),
                                  caption ? text::utf16_to_utf8(caption) : std::string("Error"), type);
    });
}

extern "C" int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return win32::exported_call("MessageBoxA", 0, [&] {
        return win32::message_box(owner, text ? text : "", caption ? caption : "Error", type);
    });
}
