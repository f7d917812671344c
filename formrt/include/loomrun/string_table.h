#pragma once

// Texts of the runtime's string table, in the user's language (German when the first set of
// LC_ALL, LC_MESSAGES and LANG starts with "de"). Each is read once and kept for the process.

// The caption of the "&Window" menu entry.
const char16_t* loomrun_window_menu_text();
// The caption of validation message boxes.
const char16_t* loomrun_validation_caption();
// The title of the assertion box.
const char16_t* loomrun_assertion_title();
