/*
 * Runs one script file at a time: run_file() loads it, execute() sends its statements, and
 * after_exec_sql() echoes and records each outcome. Failures go to standard error and set failed_,
 * which is not reset between files.
 */
#include "sql_script_io.h"

#include <algorithm>
#include <iostream>
#include <system_error>

namespace {

// Standard output goes first, so a terminal shows each failure after what led to it.
std::ostream& error_stream() {
    std::cout.flush();
    return std::cerr << "sqlbatch: ";
}

}  // namespace

void SQL_SCRIPT_IO::run_file(const std::string& name) {
    if (!load_from_file(name)) {
        // A missing file returns before failed_ is set, so it does not change the program's
        // status.
        if (load_failure()->code() == std::errc::no_such_file_or_directory) return;
        error_stream() << load_failure()->what() << '\n';
        failed_ = true;
        return;
    }
    // Set before execute(), because after_exec_sql() puts this name in front of each failure.
    file_name_ = name;
    execute();
    // Has to come after execute() and before clear(), since it reads the script's lines and where
    // the unsent text starts.
    tell_unsent_text();
    clear();
}

void SQL_SCRIPT_IO::after_exec_sql(const std::string& statement) {
    const bool ok = statement_ok();
    const std::string errors = ok ? std::string() : statement_errors();
    if (echo_) std::cout << statement << '\n' << (ok ? ok_str() + '\n' : error_str() + '\n' + errors + '\n');
    if (ok) return;
    failed_ = true;
    error_stream() << file_name_ << ':' << statement_line() << ": statement failed: " << statement << '\n' << errors;
}

void SQL_SCRIPT_IO::tell_unsent_text() const {
    if (!unsent_line()) return;
    const char separator = sql_separator();
    // Chooses the message: text may be left over after some statements ran, or because the
    // separator occurs nowhere in the script.
    const bool separated = std::ranges::any_of(
        script(), [separator](const std::string& line) { return line.find(separator) != std::string::npos; });
    error_stream() << file_name_ << ':' << *unsent_line() << ": "
                   << (separated ? std::string("text after the last separator '") + separator + "' does not run\n"
                                 : std::string("the separator '") + separator +
                                       "' does not occur in the script, so none of it runs\n");
}
