#include "script.h"

#include "files/standard_streams.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>

int main(int argc, char** argv) {
    int status = 0;
    try {
        const SCRIPT program(argc, argv);
        if (program.failed()) status = 1;
    } catch (const std::bad_alloc&) {
        status = files::report_out_of_memory("run the scripts");
    } catch (const std::exception& failure) {
        // An unhandled failure ends the program as the run time reports it: its text and status 1.
        std::cout.flush();
        // Driver messages end with their own line break; the library's own ones do not.
        const std::string text = failure.what();
        std::cerr << text << (text.ends_with('\n') ? "" : "\n");
        status = 1;
    }
    return files::finish_standard_output(status);
}
