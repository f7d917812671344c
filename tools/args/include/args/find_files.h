#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The names that match a wildcard pattern ("*" any run, "?" one character, everything else
// exactly, with letter case), in the pattern's folder and, when recursive, below it. Names of a
// folder come in byte order, before those of its subfolders. Links to folders are never entered.
class FIND_FILES {
public:
    static constexpr std::string_view current_directory = ".";
    static constexpr std::string_view previous_directory = "..";

    FIND_FILES(std::string file_name, bool recursive_find, bool include_directories, bool file_access,
               bool name_with_directory);

    using Take = std::function<void(std::string name)>;

    std::vector<std::string> files() const;
    std::vector<std::string> find_files(const std::string& pattern) const;
    // Hands each name that files() lists to `take`, in the same order, as the folders are read.
    void for_each_file(const Take& take) const;
    // "*.*" matches every name.
    static bool matches(std::string_view pattern, std::string_view name);

    const std::string& file_name() const;
    bool is_recursive_find() const;
    bool is_include_directories() const;
    bool is_file_access() const;
    bool name_with_directory() const;

private:
    void visit(const std::string& pattern, const Take& take) const;

    std::string file_name_;
    bool is_recursive_find_;
    bool is_include_directories_;
    bool is_file_access_;
    bool name_with_directory_;
};
