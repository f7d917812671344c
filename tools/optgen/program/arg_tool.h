#pragma once

#include "message_server.h"
#include "optgen_server.h"
#include "options_server.h"

// The optgen program: reads the description files of its command line into one builder and
// writes opt_ser.e, or lists the errors in optgen.out.
class ARG_TOOL {
public:
    ARG_TOOL(int argc, const char* const* argv);

    // The exit code: 1 when an error was reported, else 0.
    int make();

private:
    int generate();
    STANDARD_MESSAGES& pm();

    OPTIONS_SERVER opt_;
    MESSAGE_SERVER ms_;
    OPTGEN_SERVER server_;
};
