#pragma once

#include <optional>
#include <string>
#include <vector>

// The lines of a text file, with LF or CR LF line ends; none when it cannot be opened or read.
std::optional<std::vector<std::string>> read_text_file(const std::string& name);
