/*
 * Reads the input as one stored item from a memory stream and frees it; the caught exception types
 * count as a refusal.
 */
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "CMemoryFile.h"
#include "failures.h"
#include "single_item_record.h"
#include "stobject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A writable copy of the const input, declared before the stream so that it outlives it.
    std::vector<char> block(data, data + size);
    loomstore::CMemoryFile stream(block.data(), block.size(), 0);
    try {
        std::unique_ptr<loomstore::stobject> item(loomstore::ReadSingleItem(stream));
    } catch (const std::exception&) {
    } catch (const loomstore::mexception&) {
    } catch (const loomstore::file_exception&) {
    }
    return 0;
}
