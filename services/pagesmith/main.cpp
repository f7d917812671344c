#include "pagesmith.h"

#include "files/standard_streams.h"

#include <csignal>
#include <iostream>
#include <new>

int main(int argc, char** argv) {
    // Whoever started pagesmith may be gone, and the reader of its error output with it; a
    // message that cannot be written then is lost, and the page is made all the same.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return pagesmith::run(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
    } catch (const std::bad_alloc&) {
        return files::report_out_of_memory("make the page");
    }
}
