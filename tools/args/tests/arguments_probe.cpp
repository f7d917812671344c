// A program for the argument tests: makes its ADVANCED_ARGUMENTS from the process's command line
// and writes each word to standard output, ended by NUL.
#include "args/advanced_arguments.h"

#include <iostream>

int main() {
    ADVANCED_ARGUMENTS arguments;
    arguments.make();
    for (const auto& word : arguments.arguments()) std::cout << word << '\0';
    return std::cout.flush() ? 0 : 1;
}
