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

// The connection string that opens the database file of the program's tree with the SQLite3
// driver; nothing when one of the `registered` data sources is the default one. The file must
// be one the user may read and write, in a folder the user may write (SQLite keeps its journal
// beside it), and its path must not hold a ';', which a connection string cannot carry. A file
// that is missing, or a program outside a tree's bin folder, is failure 2 of DATABASE.connect;
// a file that cannot serve is failure 12; either names the file and the reason.
std::optional<std::string> tree_connection(const std::vector<std::string>& registered,
                                           const std::filesystem::path& program);

}  // namespace default_data_source
