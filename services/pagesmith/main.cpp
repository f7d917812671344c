#include "pagesmith.h"

#include <iostream>

int main(int argc, char** argv) {
    return pagesmith::run(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
