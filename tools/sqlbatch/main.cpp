#include "script.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    try {
        const SCRIPT program(argc, argv);
        if (program.failed()) return 1;
    } catch (const std::exception& failure) {
        // An unhandled failure ends the program as the run time reports it: its text and status 1.
        std::cout.flush();
        // Driver messages end with their own line break; the library's own ones do not.
        const std::string text = failure.what();
        std::cerr << text << (text.ends_with('\n') ? "" : "\n");
        return 1;
    }
    return 0;
}
