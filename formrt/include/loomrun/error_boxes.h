#pragma once

// The error boxes of the runtime. Each first takes a pending quit request off the queue, then
// shows a task-modal, foreground error box without owner. Texts are UTF-8; a null text shows
// as empty. The source unit and line name the check that failed.

[[noreturn]] void loomrun_exit_process(int exit_code);

// OK, then the process ends with exit code -1.
[[noreturn]] void fatal_error_box(const char* text);
[[noreturn]] void fatal_error_box_detail(const char* text, const char* detail);

// Yes ends the process with exit code -1. No puts the quit request back and answers IDNO, and
// the caller goes on.
int assertion_failed(const char* unit, int line);
int assertion_failed_text(const char* message, const char* unit, int line);
int assertion_failed_text_arg(const char* message, const char* argument, const char* unit, int line);
