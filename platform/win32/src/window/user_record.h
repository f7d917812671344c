#pragma once

#include <cstddef>
#include <string>

#include "win32/user.h"

// What the layer keeps of the person at the screen: what waits for them, the boxes they
// answered, and where a failed script goes.
namespace win32 {

// Ends the program with status 3 after the message, or tells the test's handler.
void fail(const std::string& message);
// Writes one line on standard error with its bytes outside printable text escaped: line breaks
// as \n and \r, other control characters and bytes that are no UTF-8 as \xNN.
void echo(const std::string& line);
// Box and dialog flags as the echoes show them: 0x12013.
std::string hex_flags(unsigned flags);
// A test's handler takes the failures; boxes are then not echoed on standard error.
bool in_test();
// Failures go to the handler from now on; the recorded boxes and the dispatch count are forgotten.
void start_record(user::FailureHandler handler);

// A loop that dispatches too many messages without a step of the user, and without finding its
// queue empty, spins: the script fails.
void count_dispatch();
// A step of the user came, or the queue was found empty.
void reset_dispatch_count();

// The innermost Waiting's name, or the message loop's.
std::string what_waits();

// Names what waits for the user while it lives: `dialog "Demo"`, `message box "Demo"`.
class Waiting {
public:
    explicit Waiting(std::string what);
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

// Message boxes are recorded when they open and get their answer when it comes.
std::size_t record_box(user::Box box);
void set_box_answer(std::size_t box, int answer);

// A message box as a picture of the screen shows it: over the window that was active when it
// opened (null when none was).
struct BoxOnScreen {
    std::string caption;
    std::string text;
    UINT flags = 0;
    HWND over = nullptr;
};

// Keeps a box on the screen while it lives; boxes opened meanwhile lie above it.
class ShownBox {
public:
    explicit ShownBox(BoxOnScreen box);
    ~ShownBox();
    ShownBox(const ShownBox&) = delete;
    ShownBox& operator=(const ShownBox&) = delete;
};

// The topmost box on the screen; null when none is.
const BoxOnScreen* box_on_screen();

}  // namespace win32
