#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "script_parser.h"

// Every line of the input as a line of a script file; a refused line is the parser's answer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            if (const auto step = win32::parse_script_line(line, number)) win32::check_step(*step);
        } catch (const std::invalid_argument&) {
        }
    }
    return 0;
}
