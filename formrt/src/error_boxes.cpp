/*
 * Shows modal error boxes and ends the process after a fatal error, or after an assertion when the
 * user agrees. The public functions join their text from UTF-8 pieces and hand it to fatal_box or
 * assertion_box, both of which take a pending quit request off the queue before show_box runs. A
 * fatal box does not return, while an assertion box returns the answer if the process goes on.
 */
#include "loomrun/error_boxes.h"

#include "loomrun/string_table.h"

#include "text/utf.h"

#include <windows.h>

#include <string>

namespace {

constexpr std::size_t box_text_capacity = 256;
constexpr UINT error_box_flags = MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONERROR;
constexpr const char16_t* fatal_caption = u"Viewloom reported Error";
constexpr const char16_t* terminate_question = u"\n\n\nTerminate application (recommended) ?";

// A null text becomes an empty one, so a missing message or unit name never reaches the
// conversion.
std::u16string wide(const char* text) { return text == nullptr ? std::u16string() : text::utf8_to_utf16(text); }

std::u16string number(int value) { return text::utf8_to_utf16(std::to_string(value)); }

// A pending quit request would end the box's own message loop before the user answers.
struct TakenQuit {
    bool taken = false;
    WPARAM exit_code = 0;
};

TakenQuit take_quit_request() {
    MSG message;
    // For WM_QUIT, wParam holds the exit code that was given to PostQuitMessage; assertion_box
    // needs it to repeat the request.
    if (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return {true, message.wParam};
    return {};
}

int show_box(std::u16string text, const char16_t* caption, UINT buttons) {
    // At most 255 UTF-16 units are shown: a text of 300 loses its last 45.
    if (text.size() >= box_text_capacity) text.resize(box_text_capacity - 1);
    return MessageBoxW(nullptr, text.c_str(), caption, error_box_flags | buttons);
}

[[noreturn]] void fatal_box(const std::u16string& text) {
    // The request taken here is dropped, as the process ends right after the box.
    take_quit_request();
    show_box(text, fatal_caption, MB_OK);
    loomrun_exit_process(-1);
}

int assertion_box(const std::u16string& text) {
    const TakenQuit quit = take_quit_request();
    const int answer = show_box(text + terminate_question, loomrun_assertion_title(), MB_YESNO);
    if (answer == IDYES) loomrun_exit_process(-1);
    // The user chose to go on, so the quit request taken above is posted again; without this the
    // application would miss it and keep running.
    if (quit.taken) PostQuitMessage(static_cast<int>(quit.exit_code));
    return answer;
}

std::u16string place(const char* unit, int line) {
    return u"File " + wide(unit) + u", Line " + number(line);
}

}  // namespace

// Ends at once, as a process that is killed: the host's own exit checks and destructors do not
// run over forms that still hold its objects. Buffered output is written first.
void loomrun_exit_process(int exit_code) { ExitProcess(static_cast<UINT>(exit_code)); }

void fatal_error_box(const char* text) { fatal_box(wide(text)); }

void fatal_error_box_detail(const char* text, const char* detail) {
    fatal_box(wide(text) + u" (" + wide(detail) + u")");
}

int assertion_failed(const char* unit, int line) {
    return assertion_box(loomrun_assertion_title() + std::u16string(u": ") + place(unit, line));
}

int assertion_failed_text(const char* message, const char* unit, int line) {
    return assertion_box(wide(message) + u" \n\n(" + place(unit, line) + u")");
}

int assertion_failed_text_arg(const char* message, const char* argument, const char* unit, int line) {
    return assertion_box(wide(message) + u" \"" + wide(argument) + u"\"\n\n(" + place(unit, line) + u")");
}
