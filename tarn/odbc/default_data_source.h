#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tool set's own data source: "quillon", the SQLite file data/quillon.db of the tree the
// program runs from, reached without any ODBC configuration. A data source of that name that
// the driver manager lists wins, so a user's registration is used as it stands.
namespace default_data_source {

inline constexpr std::string_view name = "quillon";

// Whether the data source is the default one: names compare without regard to ASCII case.
bool is_named(std::string_view data_source);

// The connection string that opens the tree's database file with the SQLite3 driver, when none
// of the `registered` data sources is the default one, the file exists, and its path can stand
// in a connection string (the driver reads no braces, so a ';' would cut it).
std::optional<std::string> tree_connection(const std::vector<std::string>& registered,
                                           const std::optional<std::filesystem::path>& tree);

}  // namespace default_data_source
