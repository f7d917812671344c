#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/export.h"

// What tests see of the person at the screen. Steps are queued; whatever waits for a person
// takes the next one: a message loop on an empty queue an input step, a message box an
// answer_box. Programs read the same steps from the file named by WIN32_SCRIPT, one a line; a
// failed step, and a program that ends with steps left, end the run with status 3 and a message
// naming the step on standard error.
//
// Targets name a window of the active window: "text" (its text without '&'), "#id" (its
// control id) or "@x,y" (a point in the active window's client area).
namespace win32::user {

// Beeps made through MessageBeep since the start or the last reset_beeps.
QN_WIN32_API int beep_count();
QN_WIN32_API void reset_beeps();

// Input steps.
QN_WIN32_API void click(std::string_view target);
QN_WIN32_API void dblclick(std::string_view target);
QN_WIN32_API void rclick(std::string_view target);
QN_WIN32_API void drag(std::string_view from, std::string_view to);
// One raw mouse input: action "down", "move" or "up" of the left button, "rdown" or "rup" of
// the right one, at the target, or without one where the last mouse input of the steps went.
QN_WIN32_API void mouse(std::string_view action, std::string_view target = {});
// UTF-8 text typed into the focus window, key by key.
QN_WIN32_API void type(std::string_view text);
// A key with modifiers: "Tab", "Esc", "Enter", "F5", "Ctrl+S", "Ctrl+Alt+Shift+Break".
QN_WIN32_API void key(std::string_view keys);
// Clicks the item with the text where the list box, combo box, list view, tree view or tab
// control shows it, opening a closed drop-down list first.
QN_WIN32_API void pick(std::string_view control, std::string_view item);
// Double-clicks the middle of a cell of a list view: the sub-item `column` of the row whose
// text is `row`, the row found as pick finds it. The script step is `dblclick #id "row" column`.
QN_WIN32_API void dblclick_cell(std::string_view control, std::string_view row, int column);
// UTF-8 text put on the clipboard and pasted into the focus window (WM_PASTE, no key strokes).
QN_WIN32_API void paste(std::string_view text);
// A menu entry of the active window's menu bar by its texts without '&': "File/Open...".
QN_WIN32_API void pick_menu(std::string_view path);
// An entry of the active window's system menu: "Close".
QN_WIN32_API void pick_system_menu(std::string_view entry);
// The close box of the active window.
QN_WIN32_API void close();
QN_WIN32_API void advance_clock(unsigned milliseconds);
// The person waits: the clock moves as advance_clock moves it, at the pace of the wall clock,
// until the time is up or the program asks something (a box, a dialog).
QN_WIN32_API void wait(unsigned milliseconds);
// The application loses the foreground and the mouse capture, as when the person switches to
// another one.
QN_WIN32_API void switch_away();
QN_WIN32_API void switch_back();

// Answers. answer_box takes a button name: OK, CANCEL, ABORT, RETRY, IGNORE, YES, NO,
// TRYAGAIN, CONTINUE. The file dialogs and other stand-ins read their own answers.
QN_WIN32_API void answer_box(std::string_view button);
QN_WIN32_API void choose_file(std::string_view path);
QN_WIN32_API void choose_folder(std::string_view path);
QN_WIN32_API void choose_font(std::string_view font);
QN_WIN32_API void answer_prompt(std::string_view answer);
// An answer step with its arguments as a script line gives them: choose_file with several
// names for a multi-select dialog, or a dialog's step without arguments, which cancels it.
QN_WIN32_API void answer(std::string_view step, const std::vector<std::string>& arguments);

// Dispatches what is pending, turning queued input steps into input on the way; stops before
// a step that is no input and leaves it queued.
QN_WIN32_API void pump();
QN_WIN32_API std::size_t steps_left();

struct Box {
    std::string caption;
    std::string text;
    unsigned flags = 0;
    int answer = 0;  // 0 while unanswered or when the answer was refused
};

// Every message box since the last start_test, in the order they opened.
QN_WIN32_API std::vector<Box> boxes();

// Where script failures go in tests: the handler gets the message instead of the program
// ending with status 3, and the call that waited gives up (GetMessageW answers FALSE,
// MessageBoxW 0).
using FailureHandler = std::function<void(const std::string& message)>;

// Starts a test: forgets queued steps and recorded boxes, sends failures to the handler and
// stops printing boxes on standard error.
QN_WIN32_API void start_test(FailureHandler handler);

// The virtual clock: GetTickCount's value now and the date GetSystemTime gives now.
QN_WIN32_API void set_clock(DWORD tick_count, const SYSTEMTIME& date);

// Renders the window with its shown descendants into a buffer of its window size and writes
// it as an 8-bit RGB PNG. False when the window is gone or the file cannot be written. Script
// steps `snapshot NAME` write $WIN32_SNAPSHOT_DIR/NAME.png of the active window.
QN_WIN32_API bool snapshot(HWND window, const std::string& path);

// The drag image of the image lists: whether a drag runs and is shown, its window (null for
// the screen), its position relative to that window's top left corner and its size.
struct DragState {
    bool dragging = false;
    bool shown = false;
    HWND lock = nullptr;
    POINT position{};
    int width = 0;
    int height = 0;
};
QN_WIN32_API DragState drag_state();

}  // namespace win32::user
