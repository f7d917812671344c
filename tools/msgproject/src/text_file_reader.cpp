#include "msgproject/text_file_reader.h"

#include "files/text_lines.h"

#include <filesystem>
#include <fstream>

std::optional<std::vector<std::string>> read_text_file(const std::string& name) {
    std::error_code ignored;
    // A folder opens like a file here, and reading it only fails later.
    if (std::filesystem::is_directory(name, ignored)) return std::nullopt;
    std::ifstream in(name, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; files::read_line(in, line);) lines.push_back(line);
    if (in.bad()) return std::nullopt;
    return lines;
}
