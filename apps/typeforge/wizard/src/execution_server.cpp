/*
 * Starts a command line, answering 0 on success and -1 otherwise.
 */
#include "wizard/execution_server.h"

#include <win32/program_start.h>

int EXECUTION_SERVER::exec(const std::string& command_line) { return win32::start_program(command_line) ? 0 : -1; }
