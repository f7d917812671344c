// Part of every program that writes files (qn_ship_program links it).
// By default a write past the file-size limit (ulimit -f) ends the program with SIGXFSZ before it
// can report the failure or remove its temporary file. Ignored, the write fails with EFBIG and is
// reported like any other failed write.
// SIGINT, SIGTERM and SIGHUP remove the temporary files of unfinished replacements before they
// end the program, so an interrupted run leaves the user's folders as it found them.
// Programs the tool set starts get every signal back at its default.
#include "files/interrupt_cleanup.h"

#include <csignal>

namespace {

const bool oversized_writes_fail = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();

const bool interrupts_clean_up = [] {
    files::remove_temporary_files_on_interrupt();
    return true;
}();

}  // namespace
