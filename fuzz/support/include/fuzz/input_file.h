#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// A folder of this process, made on first use and removed when the process ends.
const std::string& work_folder();

// Writes the input to `name` in the work folder, replacing what was there, and gives its path.
std::string input_file(std::string_view name, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
