#include <cstddef>
#include <cstdint>

#include "fuzz/input_file.h"
#include "generator/template_loader.h"

// Expands against variables of the kinds the wizard sets: set, empty and removed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::input_file("fuzz.qnt", data, size);
    TEMPLATE_LOADER loader;
    loader.set_template_folder(fuzz::work_folder());
    loader.set_template_name("fuzz.qnt");
    loader.set_variable("PROJECT", "demo");
    loader.set_variable("EMPTY", "");
    loader.set_variable("GONE", "x");
    loader.set_variable("GONE", std::nullopt);
    loader.get_text();
    return 0;
}
