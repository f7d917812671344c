#pragma once

// The window layer's scripted user, for tests that also see the ODBC headers, whose window
// types clash with the layer's own.

#include <optional>
#include <string>
#include <vector>

struct PromptShown {
    std::string caption;
    std::string text;
    bool answered = false;
};

// Forgets earlier steps and prompts; failures of the script are added to the list.
void start_scripted_person(std::vector<std::string>& failures);
// The person's next answer to a prompt: a text, or none to cancel.
void person_answers(const std::optional<std::string>& answer);
std::vector<PromptShown> prompts_shown();

// Windows of the layer, as ODBC passes windows: its desktop window, and a new top-level window
// that destroy_window ends.
void* desktop_window();
void* new_window();
void destroy_window(void* window);
