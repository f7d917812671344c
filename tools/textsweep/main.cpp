#include "textsweep.h"

#include "files/standard_streams.h"

#include <iostream>

int main(int argc, char** argv) {
    // The program's output goes through the C++ streams alone, so they need not stay in step with C's.
    std::ios::sync_with_stdio(false);
    const TEXTSWEEP program(argc, argv);
    return files::finish_standard_output(program.exit_code());
}
