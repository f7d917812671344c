/*
 * Passes the input as a response file: the argument list holds a single word, @ followed by the
 * file's path.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "argument_queries.h"
#include "fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::input_file("fuzz.rsp", data, size);
    ADVANCED_ARGUMENTS args;
    args.make_from_array({"@" + path});
    query_arguments(args);
    return 0;
}
