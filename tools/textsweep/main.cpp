#include "textsweep.h"

#include "files/standard_streams.h"

#include <iostream>

int main(int argc, char** argv) {
    // The program's output goes through the C++ streams alone, so they need not stay in step with C's.
    std::ios::sync_with_stdio(false);
    // That gives std::cout a buffer of its own, which must keep the reason of a failed write too.
    files::keep_standard_output_errors();
    const TEXTSWEEP program(argc, argv);
    return files::finish_standard_output(program.exit_code());
}
