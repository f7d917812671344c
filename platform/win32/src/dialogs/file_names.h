#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

struct FileFilter {
    std::u16string description;
    std::u16string pattern;  // one or more patterns separated by ';'
};

// The pairs of a filter list: description and pattern each ended by NUL, the list by one more.
std::vector<FileFilter> read_filters(LPCWSTR list);
// Whether the file name matches one of the filter's patterns.
bool matches_filter(const std::u16string& name, const FileFilter& filter);

// The name with the default extension when its last part has none. The extension may be given
// as a pattern: "*.sql" and "sql" add ".sql"; one with wildcards ("*.*") adds nothing.
std::u16string with_default_extension(const std::u16string& name, std::u16string_view extension);

// The names as the file-name field shows them: one name as it stands, several each between
// quotes with one blank between.
std::u16string file_spec(const std::vector<std::u16string>& names);
// The names a file-name field holds; quoted names only count as several where several may be chosen.
std::vector<std::u16string> names_in_spec(const std::u16string& spec, bool several);

// Chosen files: one folder and the names in it.
struct FileSelection {
    std::u16string folder;
    std::vector<std::u16string> names;

    std::u16string path(std::size_t index) const;
};

// Resolves the names against the folder; nothing when they lie in different folders.
std::optional<FileSelection> select_files(const std::u16string& folder, const std::vector<std::u16string>& names);

// The absolute, normal form of a folder; relative ones count from the current folder.
std::u16string absolute_folder(const std::u16string& folder);

}  // namespace win32
