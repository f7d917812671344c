#include "failure_box.h"

#include <formhost/displayable.h>
#include <formhost/vl_windows_system.h>

namespace {

// The main window's title: a box belongs to the program, not to the control that was used.
constexpr const char* caption = "DUMP";
constexpr UINT box_style = MB_YESNOCANCEL | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND;
constexpr UINT failure_exit_code = static_cast<UINT>(-1);

// Driver messages end with a line break of their own.
std::string without_final_line_breaks(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

void show_failure(DISPLAYABLE& host, const std::string& routine, const std::string& reason) {
    const std::string text =
        "Exception (call)\nDUMP." + routine + "\n" + without_final_line_breaks(reason) + "\n\nTerminate application?";
    const int answer = DISPLAYABLE::sys().msg_box(GetActiveWindow(), caption, text, box_style);
    if (answer == IDYES) ExitProcess(failure_exit_code);
    if (answer == IDNO) host.cancel();
}
