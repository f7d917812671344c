// Part of every program that writes files (qn_ship_program links it).
// A standard stream the program was started without is opened onto /dev/null before anything
// else runs, so that no file the program opens becomes its standard output or error.
// Standard output keeps the reason of a failed write, which the console tools tell at their end.
// By default a write past the file-size limit (ulimit -f) ends the program with SIGXFSZ before it
// can report the failure or remove its temporary file. Ignored, the write fails with EFBIG and is
// reported like any other failed write.
// SIGINT, SIGTERM and SIGHUP remove the temporary files of unfinished replacements before they
// end the program, so an interrupted run leaves the user's folders as it found them.
// Programs the tool set starts get every signal back at its default.
#include "files/interrupt_cleanup.h"
#include "files/standard_streams.h"

#include <csignal>
#include <iostream>

namespace {

void open_standard_streams(int, char**, char**)
{
    files::open_missing_standard_streams();
}

// The program's pre-initialisers run before the initialisers of the libraries it loads, the
// first place where a library could open a file.
[[gnu::section(".preinit_array"), gnu::used]] void (*standard_streams_first)(int, char**, char**) =
    open_standard_streams;

const bool standard_output_keeps_errors = [] {
    files::keep_standard_output_errors();
    return true;
}();

const bool oversized_writes_fail = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();

const bool interrupts_clean_up = [] {
    files::remove_temporary_files_on_interrupt();
    return true;
}();

}  // namespace
