#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WIN32_FIND_DATAA;

// The names that match a wildcard pattern ("*" any run, "?" one character, everything else
// exactly, with letter case), in the pattern's folder and, when recursive, below it. Names of a
// folder come in byte order, before those of its subfolders. Links to folders are never entered.
// A file is a regular file or a link that does not lead to anything else (a folder, a pipe, a
// socket or a device), so that nothing found blocks or changes a device when it is read.
class FIND_FILES {
public:
    static constexpr std::string_view current_directory = ".";
    static constexpr std::string_view previous_directory = "..";

    FIND_FILES(std::string file_name, bool recursive_find, bool include_directories, bool file_access,
               bool name_with_directory);
    ~FIND_FILES();
    FIND_FILES(FIND_FILES&&) noexcept;
    FIND_FILES& operator=(FIND_FILES&&) noexcept;

    // What a walk hands over, in the order it finds it; an answer of false stops the walk.
    struct Take {
        std::function<bool(std::string name)> name;
        // A folder that exists but cannot be read, with the errno; the names in it and below it
        // are missed. None when not given.
        std::function<bool(const std::string& folder, int error)> unreadable = nullptr;
    };

    std::vector<std::string> files() const;
    std::vector<std::string> find_files(const std::string& pattern) const;
    // Hands each name that files() lists to `take`, in the same order, as the folders are read;
    // false when the walk was stopped.
    bool for_each_file(const Take& take) const;
    // "*.*" matches every name.
    static bool matches(std::string_view pattern, std::string_view name);
    // Appends b's items to a when there is b.
    static void concatenate_arrays(std::vector<std::string>& a, const std::optional<std::vector<std::string>>& b);

    // The platform's search calls over the one find record, find_data(): FindFirstFileA,
    // answering the search handle or INVALID_HANDLE_VALUE; FindNextFileA, answering true when no
    // entry is left; FindClose.
    void* findfirstfile(const std::string& pattern);
    bool findnextfile(void* handle);
    bool findclose(void* handle);
    // The entry the last of those calls found.
    const WIN32_FIND_DATAA& find_data() const;

    const std::string& file_name() const;
    bool is_recursive_find() const;
    bool is_include_directories() const;
    bool is_file_access() const;
    bool name_with_directory() const;

private:
    // False once the walk is stopped.
    bool visit(const std::string& pattern, const Take& take) const;

    std::string file_name_;
    bool is_recursive_find_;
    bool is_include_directories_;
    bool is_file_access_;
    bool name_with_directory_;
    std::unique_ptr<WIN32_FIND_DATAA> find_data_;
};
