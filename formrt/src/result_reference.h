#pragma once

// Set by each step that delivers a value, read through cecil_result_is_reference.
void note_result_reference(bool is_reference);
