// Part of every program that writes files (qn_ship_program links it): by default a write past
// the file-size limit (ulimit -f) ends the program with SIGXFSZ before it can report the failure
// or remove its temporary file. Ignored, the write fails with EFBIG and is reported like any
// other failed write. Programs the tool set starts get every signal back at its default.
#include <csignal>

namespace {

const bool oversized_writes_fail = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();

}  // namespace
