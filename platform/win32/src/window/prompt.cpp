/*
 * Asks the user for a line of text and waits for the `answer_prompt` step that answers it. The
 * question goes on record as a box, and the answer later marks that box as confirmed or cancelled.
 */
#include "win32/prompt.h"

#include <windows.h>

#include "step_source.h"
#include "user_record.h"
#include "win32/user.h"

namespace win32 {

std::optional<std::string> prompt_user(const std::string& caption, const std::vector<std::string>& choices) {
    std::string text;
    for (const std::string& choice : choices) text += (text.empty() ? "" : "\n") + choice;
    // On record before the wait begins, so the question is there even when no answer comes.
    const std::size_t box = record_box({caption, text, 0, 0});
    const Waiting waiting("prompt \"" + caption + "\"");
    const auto arguments = take_answer("answer_prompt");
    if (!arguments) return std::nullopt;
    // No argument means cancel and one means OK, even if its text is empty.
    if (arguments->size() > 1) {
        fail("win32: answer_prompt takes one text, not " + std::to_string(arguments->size()));
        return std::nullopt;
    }
    // The answer may hold a password, so unlike a box's it is never echoed.
    set_box_answer(box, arguments->empty() ? IDCANCEL : IDOK);
    if (arguments->empty()) return std::nullopt;
    return arguments->front().text;
}

}  // namespace win32
