#include "script.h"

#include "files/standard_streams.h"

#include <exception>
#include <iostream>
#include <new>

int main(int argc, char** argv) {
    int status = 0;
    try {
        SCRIPT program(argc, argv);
    } catch (const std::bad_alloc&) {
        status = files::report_out_of_memory("run the scripts");
    } catch (const std::exception& failure) {
        // An unhandled failure ends the program as the run time reports it: its text and status 1.
        std::cout.flush();
        std::cerr << failure.what();
        status = 1;
    }
    return files::finish_standard_output(status);
}
