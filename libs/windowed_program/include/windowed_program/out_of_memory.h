#pragma once

#include "files/standard_streams.h"

#include <new>

// Out of memory, a windowed program ends as the console tools do: files::report_out_of_memory's
// message, in an error box while the window layer can still show one, else on standard error,
// and status 1. A host routine of the program that runs out ends it only once the routine's own
// work is unwound, so every file it was replacing is left whole.

// Shows the message in an error box captioned with the program's name; false when the window
// layer cannot show one.
bool show_error_box(const char* message) noexcept;

// Makes a host routine that runs out of memory end the program with the report, naming the
// routine, instead of a box after which the program goes on.
void end_on_out_of_memory_in_host_routines() noexcept;

// Runs the program's main body and answers its status; `what` is what the program cannot do
// when memory runs out outside its host routines ("run the wizard").
template <typename Body>
int run_windowed_program(const char* what, Body&& body) {
    end_on_out_of_memory_in_host_routines();
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return files::report_out_of_memory(what, show_error_box);
    }
}
