/*
 * Builds the connection string for the built-in SQLite data source. A registered source of the
 * same name ends the work at once with no result; otherwise the path is derived from the program's
 * place and checked step by step, and the first check that fails ends in refuse with its reason
 * and failure code.
 */
#include "odbc/default_data_source.h"

#include "files/program_tree.h"
#include "odbc/tarn_error_handler.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace default_data_source {

namespace {

// Must not return: tree_connection dereferences the tree and goes on building the string right
// after its checks.
[[noreturn]] void refuse(const std::string& why, int code) {
    TARN_ERROR_HANDLER::fail("DATABASE", "connect", "default data source \"" + std::string(name) + "\": " + why, code);
}

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Why the user may not write the path, or nothing when the user may.
std::optional<std::string> read_only(const std::filesystem::path& path) {
    if (::access(path.c_str(), W_OK) == 0) return std::nullopt;
    return std::strerror(errno);
}

}  // namespace

bool is_named(std::string_view data_source) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Lengths must agree too, so "QUILLON" matches but "quillon2" does not.
    return std::ranges::equal(data_source, name, {}, lower, lower);
}

std::optional<std::string> tree_connection(const std::vector<std::string>& registered,
                                           const std::filesystem::path& program) {
    if (std::ranges::any_of(registered, is_named)) return std::nullopt;
    const std::optional<std::filesystem::path> tree = files::program_tree(program);
    if (!tree) {
        refuse(quoted(program) + " is not in the bin folder of a tree, beside whose data folder its file would be",
               2);
    }
    const std::filesystem::path file = *tree / "data" / (std::string(name) + ".db");
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        // Saved before the message is built, because the string work may change errno. A missing
        // file (ENOENT) gives 2, while a forbidden folder (EACCES) gives 12.
        const int error = errno;
        refuse("cannot open " + quoted(file) + ": " + std::strerror(error), error == ENOENT ? 2 : 12);
    }
    if (!S_ISREG(st.st_mode)) refuse(quoted(file) + " is not a file", 12);
    if (file.string().find(';') != std::string::npos) {
        refuse("cannot open " + quoted(file) + ": its path holds ';', which a connection string cannot carry", 12);
    }
    if (::access(file.c_str(), R_OK) != 0) refuse("cannot open " + quoted(file) + ": " + std::strerror(errno), 12);
    if (const auto why = read_only(file)) refuse(quoted(file) + " is read-only for this user: " + *why, 12);
    if (const auto why = read_only(file.parent_path())) {
        refuse("the folder of " + quoted(file) + ", where SQLite writes its journal, is read-only for this user: " +
                   *why,
               12);
    }
    // For a tree at /opt/t this is "DRIVER=SQLite3;Database=/opt/t/data/quillon.db;".
    return "DRIVER=SQLite3;Database=" + file.string() + ";";
}

}  // namespace default_data_source
