#include "odbc/default_data_source.h"

#include <algorithm>
#include <system_error>

namespace default_data_source {

bool is_named(std::string_view data_source) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(data_source, name, {}, lower, lower);
}

std::optional<std::string> tree_connection(const std::vector<std::string>& registered,
                                           const std::optional<std::filesystem::path>& tree) {
    if (!tree || std::ranges::any_of(registered, is_named)) return std::nullopt;
    const std::string file = (*tree / "data" / (std::string(name) + ".db")).string();
    std::error_code failed;
    if (!std::filesystem::is_regular_file(file, failed) || file.find(';') != std::string::npos) return std::nullopt;
    return "DRIVER=SQLite3;Database=" + file + ";";
}

}  // namespace default_data_source
