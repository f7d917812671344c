/*
 * Runs the tool and turns memory exhaustion, at construction or in the run, into an exit status
 * before standard output is finished.
 */
#include "arg_tool.h"

#include "files/standard_streams.h"

#include <new>

int main(int argc, char** argv) {
    int status = 0;
    try {
        ARG_TOOL tool(argc, argv);
        status = tool.make();
    } catch (const std::bad_alloc&) {
        status = files::report_out_of_memory("make the options class");
    }
    return files::finish_standard_output(status);
}
