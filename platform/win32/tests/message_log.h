#pragma once

#include <windows.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "win32/user.h"

namespace win32_test {

// Records what windows of the class "Recorded" receive, as "<window> <message>(<wparam>,<lparam>)".
// A window is named by its creation text; parameters that are window handles show that name.
class MessageLog {
public:
    static MessageLog& instance();

    // Starts a test: an empty log, a fresh scripted user, failures collected.
    void reset();
    HWND create(const char16_t* name, DWORD style, HWND parent = nullptr, int id = 0, DWORD ex_style = 0,
                RECT rect = {10, 10, 210, 110});
    // Destroys every window the log created that still lives.
    void destroy_all();

    void record(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void name(HWND window, const std::string& name);
    std::string name_of(HWND window) const;

    // The entries whose message is one of these, in order; all when none are given.
    std::vector<std::string> entries(std::initializer_list<UINT> messages = {}) const;
    void clear() { entries_.clear(); }

    std::vector<std::string> failures;

private:
    struct Entry {
        HWND window;
        UINT message;
        WPARAM wparam;
        LPARAM lparam;
    };
    std::string parameter(std::uintptr_t value) const;

    std::vector<Entry> entries_;
    std::map<HWND, std::string> names_;
    std::vector<HWND> created_;
};

LRESULT CALLBACK recording_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
const char* message_name(UINT message);

}  // namespace win32_test
