/*
 * Lets programs and tests queue the user's steps through calls instead of a script file. The calls
 * named after steps wrap their arguments and end in queue_step, which checks the step and appends
 * it, or throws BadStep; nothing is carried out at that point. pump then handles the waiting
 * messages and gives queued input its turn.
 */
#include <windows.h>

#include <string>

#include "../window/message_queue.h"
#include "../window/virtual_clock.h"
#include "user_script.h"
#include "win32/user.h"

namespace win32::user {
namespace {

// Program-made targets use the script's forms without quotes: "#id", "@x,y", else a text.
StepArgument target(std::string_view text) {
    const bool marked = text.starts_with('#') || text.starts_with('@');
    // The first character sets the quoted flag: "#12" goes in as a bare word, "Save" as quoted
    // text.
    return {std::string(text), !marked};
}

StepArgument text(std::string_view value) { return {std::string(value), true}; }

void queue(std::string name, std::vector<StepArgument> arguments = {}) {
    queue_step({std::move(name), std::move(arguments), 0});
}

}  // namespace

void click(std::string_view where) { queue("click", {target(where)}); }

void dblclick(std::string_view where) { queue("dblclick", {target(where)}); }

void rclick(std::string_view where) { queue("rclick", {target(where)}); }

void drag(std::string_view from, std::string_view to) { queue("drag", {target(from), target(to)}); }

void mouse(std::string_view action, std::string_view where) {
    std::vector<StepArgument> arguments{text(action)};
    // The place is optional: an empty one is left out altogether, as the step takes one or two
    // arguments.
    if (!where.empty()) arguments.push_back(target(where));
    queue("mouse", std::move(arguments));
}

void type(std::string_view typed) { queue("type", {text(typed)}); }

void key(std::string_view keys) { queue("key", {text(keys)}); }

void pick(std::string_view control, std::string_view item) { queue("pick", {target(control), text(item)}); }

void dblclick_cell(std::string_view control, std::string_view row, int column) {
    // The column goes in as a bare word, the way a script has it. check_step wants it to be zero
    // or more, so -1 throws BadStep.
    queue("dblclick", {target(control), text(row), {std::to_string(column), false}});
}

void paste(std::string_view pasted) { queue("paste", {text(pasted)}); }

void pick_menu(std::string_view path) { queue("pick_menu", {text(path)}); }

void pick_system_menu(std::string_view entry) { queue("pick_system_menu", {text(entry)}); }

void close() { queue("close"); }

// The number travels as text and check_step reads it back as unsigned, so every value of the
// parameter fits.
void advance_clock(unsigned milliseconds) { queue("advance_clock", {text(std::to_string(milliseconds))}); }

void wait(unsigned milliseconds) { queue("wait", {text(std::to_string(milliseconds))}); }

void switch_away() { queue("switch_away"); }

void switch_back() { queue("switch_back"); }

void answer_box(std::string_view button) { queue("answer_box", {text(button)}); }

void choose_file(std::string_view path) { queue("choose_file", {text(path)}); }

void choose_folder(std::string_view path) { queue("choose_folder", {text(path)}); }

void choose_font(std::string_view font) { queue("choose_font", {text(font)}); }

void answer_prompt(std::string_view answer) { queue("answer_prompt", {text(answer)}); }

// For answers with other than one argument: the choose steps and answer_prompt take none to eight.
// A name that is no step, or a count that does not fit it, throws BadStep.
void answer(std::string_view step, const std::vector<std::string>& arguments) {
    std::vector<StepArgument> texts;
    for (const std::string& argument : arguments) texts.push_back(text(argument));
    queue(std::string(step), std::move(texts));
}

// Messages go first: the user gets a turn only when none is found, so what one step posted is
// handled before the next step runs. The loop ends when there is no message and
// let_user_act_if_input returns false.
void pump() {
    for (;;) {
        MSG message;
        if (peek_message(message, {nullptr, 0, 0, true, false})) {
            // Translation comes before dispatch because it posts the character messages that
            // belong to key messages.
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else if (!let_user_act_if_input()) {
            return;
        }
    }
}

void set_clock(DWORD tick_count, const SYSTEMTIME& date) { set_clock_start(tick_count, date); }

}  // namespace win32::user
