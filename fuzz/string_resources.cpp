/*
 * Reads the input as a string resource file and, if that yields a server, walks its entries by
 * position, looking up the sign of each name; position 0 ends the walk.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "NameServer.h"
#include "fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::input_file("names.vls", data, size);
    const auto server = loomstore::NameServer::ReadStringResources(path.c_str());
    if (server)
        for (int32_t position = server->First(); position; position = server->Next(position))
            server->SignOf(server->NameAt(position));
    return 0;
}
