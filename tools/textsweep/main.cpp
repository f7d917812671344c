#include "textsweep.h"

#include <iostream>

int main(int argc, char** argv) {
    // The program's output goes through the C++ streams alone, so they need not stay in step with C's.
    std::ios::sync_with_stdio(false);
    const TEXTSWEEP program(argc, argv);
    return program.exit_code();
}
