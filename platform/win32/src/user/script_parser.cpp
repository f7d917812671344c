/*
 * Turns script lines into checked steps and steps back into lines. A table of shapes holds the
 * step names, how many arguments they take and which of them are input. parse_script_line splits a
 * line into bare words and quoted texts and hands the result to check_step, which also checks the
 * steps that queue_step receives. script_line goes the other way and restores the escapes that
 * quoted_argument removed.
 */
#include "script_parser.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "../window/box_answers.h"
#include "key_names.h"
#include "script_errors.h"

namespace win32 {
namespace {

// `input` separates steps the user starts from answers to something that waits; next_step in
// user_script.cpp fails when the front step is of the wrong kind. `least` and `most` are both
// allowed counts.
struct StepShape {
    std::string_view name;
    bool input;
    int least;
    int most;
};

constexpr StepShape shapes[] = {
    {"click", true, 1, 1},           {"dblclick", true, 1, 3},       {"rclick", true, 1, 1},
    {"drag", true, 2, 2},            {"type", true, 1, 1},           {"key", true, 1, 1},
    {"pick_menu", true, 1, 1},       {"pick_system_menu", true, 1, 1}, {"close", true, 0, 0},
    {"advance_clock", true, 1, 1},   {"switch_away", true, 0, 0},    {"switch_back", true, 0, 0},
    {"answer_box", false, 1, 1},     {"choose_file", false, 0, 8},   {"choose_folder", false, 0, 8},
    {"choose_font", false, 0, 8},    {"answer_prompt", false, 0, 8}, {"snapshot", true, 1, 1},
    {"pick", true, 2, 2},            {"paste", true, 1, 1},          {"mouse", true, 1, 2},
    {"wait", true, 1, 1},
};

const StepShape* shape_of(std::string_view name) {
    const auto found = std::ranges::find(shapes, name, &StepShape::name);
    return found == std::end(shapes) ? nullptr : &*found;
}

// std::from_chars skips no spaces and reports overflow, and the end check rules out trailing text:
// "12" passes, while "12a", "-1" and an empty text fail.
bool is_number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// `at` comes in on the opening quote and leaves just past the closing one, where the caller's loop
// goes on. No space is needed there, so "a"b gives two arguments.
StepArgument quoted_argument(std::string_view line, std::size_t& at) {
    StepArgument argument{{}, true};
    for (++at; at < line.size(); ++at) {
        char c = line[at];
        if (c == '"') {
            ++at;
            return argument;
        }
        // A backslash escapes only a quote or another backslash and otherwise stays in the text,
        // so "C:\temp" needs no doubling. Before the closing quote it must be doubled, or the
        // quote becomes text and the argument runs on.
        if (c == '\\' && at + 1 < line.size() && (line[at + 1] == '"' || line[at + 1] == '\\')) c = line[++at];
        argument.text += c;
    }
    throw BadStep("unterminated quote");
}

}  // namespace

bool is_input_step(std::string_view name) {
    const StepShape* shape = shape_of(name);
    return shape && shape->input;
}

bool is_known_step(std::string_view name) { return shape_of(name) != nullptr; }

// The match is exact, case included, unlike that of key names.
std::optional<UINT> mouse_action_message(std::string_view action) {
    constexpr std::pair<std::string_view, UINT> actions[] = {
        {"down", WM_LBUTTONDOWN}, {"move", WM_MOUSEMOVE}, {"up", WM_LBUTTONUP},
        {"rdown", WM_RBUTTONDOWN}, {"rup", WM_RBUTTONUP},
    };
    const auto found = std::ranges::find(actions, action, &std::pair<std::string_view, UINT>::first);
    if (found == std::end(actions)) return std::nullopt;
    return found->second;
}

std::optional<std::string> check_step(const Step& step) {
    const StepShape* shape = shape_of(step.name);
    if (!shape) return "unknown step '" + step.name + "'";
    const auto count = static_cast<int>(step.arguments.size());
    // This check has to come first: the ones below read arguments by index and rely on the count
    // being in range.
    if (count < shape->least || count > shape->most) return "wrong number of arguments for " + step.name;
    if (step.name == "advance_clock" || step.name == "wait") {
        const std::string& text = step.arguments[0].text;
        unsigned milliseconds = 0;
        // Reading into an unsigned value refuses a minus sign, and a number too large for it sets
        // the error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
        if (error != std::errc() || end != text.data() + text.size()) return step.name + " needs milliseconds";
    }
    // The table can only state a range, 1 to 3 for dblclick, so the gap at two arguments is closed
    // here.
    if (step.name == "dblclick" && count == 2) return "dblclick takes a window, or a list view, a row and a column";
    if (step.name == "dblclick" && count == 3 && !is_number(step.arguments[2].text)) {
        return "dblclick needs a column number";
    }
    if (step.name == "key" && !parse_key_chord(step.arguments[0].text)) {
        return "no such key: " + step.arguments[0].text;
    }
    if (step.name == "mouse" && !mouse_action_message(step.arguments[0].text)) {
        return "no such mouse action: " + step.arguments[0].text;
    }
    if (step.name == "answer_box" && !box_answer_id(step.arguments[0].text)) {
        return "no such button: " + step.arguments[0].text;
    }
    return std::nullopt;
}

std::optional<Step> parse_script_line(std::string_view line, int line_number) {
    Step step;
    step.line = line_number;
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && is_space(line[at])) ++at;
        if (at == line.size()) break;
        // Only before the step's name does '#' start a comment; later it begins an ordinary
        // argument, such as the target #12.
        if (line[at] == '#' && step.name.empty()) return std::nullopt;
        if (line[at] == '"') {
            if (step.name.empty()) throw BadStep("a step starts with its name");
            step.arguments.push_back(quoted_argument(line, at));
            continue;
        }
        // A bare word ends at white space alone, so a quote inside it is kept as a character. The
        // minimum turns npos into the end of the line for the last word.
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        const std::string word(line.substr(at, end - at));
        at = end;
        if (step.name.empty()) {
            step.name = word;
        } else {
            step.arguments.push_back({word, false});
        }
    }
    if (step.name.empty()) return std::nullopt;
    if (const auto fault = check_step(step)) throw BadStep(*fault);
    return step;
}

std::string script_line(const Step& step) {
    std::string line = step.name;
    for (const StepArgument& argument : step.arguments) {
        line += ' ';
        if (!argument.quoted) {
            line += argument.text;
            continue;
        }
        line += '"';
        for (const char c : argument.text) {
            // Escapes just the two characters that quoted_argument unescapes: the text a"b is
            // written as "a\"b" and reads back the same.
            if (c == '"' || c == '\\') line += '\\';
            line += c;
        }
        line += '"';
    }
    return line;
}

}  // namespace win32
