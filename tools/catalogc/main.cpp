/*
 * Runs MAKER on the command line, reports exhausted memory as a status, and exits with what
 * finish_standard_output returns.
 */
#include "maker.h"

#include "files/standard_streams.h"

#include <new>

int main(int argc, char** argv) {
    int status = 0;
    try {
        MAKER maker(argc, argv);
        status = maker.make();
    } catch (const std::bad_alloc&) {
        status = files::report_out_of_memory("make the message files");
    }
    return files::finish_standard_output(status);
}
