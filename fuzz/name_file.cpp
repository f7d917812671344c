/*
 * Reads the input as a name file, then walks the entries by position and looks up the name of each
 * sign; position 0 ends the walk.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "NameServer.h"
#include "fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::input_file("names.txt", data, size);
    loomstore::NameServer server;
    server.ReadNameFile(path.c_str());
    for (int32_t position = server.First(); position; position = server.Next(position))
        server.NameOf(server.SignAt(position));
    return 0;
}
