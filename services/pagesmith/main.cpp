#include "pagesmith.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    // Whoever started pagesmith may be gone, and the reader of its error output with it; a
    // message that cannot be written then is lost, and the page is made all the same.
    std::signal(SIGPIPE, SIG_IGN);
    return pagesmith::run(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
