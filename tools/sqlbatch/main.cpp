#include "script.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    try {
        const SCRIPT program(argc, argv);
        if (program.failed()) return 1;
    } catch (const std::exception& failure) {
        // An unhandled failure ends the program as the run time reports it: its text and status 1.
        std::cout.flush();
        std::cerr << failure.what();
        return 1;
    }
    return 0;
}
