/*
 * Hands the whole input to the argument parser as one command line string, then queries the
 * result.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "argument_queries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ADVANCED_ARGUMENTS args;
    args.make_from_string(std::string_view(reinterpret_cast<const char*>(data), size));
    query_arguments(args);
    return 0;
}
