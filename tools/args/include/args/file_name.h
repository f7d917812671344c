#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A path taken apart into drive, folder, file name and extension; each part keeps its
// delimiters ("D:", "dir/sub/", "a", ".txt") and is void when absent.
class FILE_NAME {
public:
    static constexpr std::string_view wildcards_list = "*?";
    static constexpr std::string_view dir_delimiters_list = "\\/";

    explicit FILE_NAME(std::optional<std::string> path = std::nullopt);

    // The non-void parts joined in this order; void when all four are void.
    void make_path(const std::optional<std::string>& drive, const std::optional<std::string>& directory,
                   const std::optional<std::string>& filename, const std::optional<std::string>& extension);

    const std::optional<std::string>& full_path() const;
    std::optional<std::string> drive() const;
    // Up to and including the last folder delimiter after the drive.
    std::optional<std::string> directory() const;
    // Up to the last '.', which the extension keeps: ".profile" is an extension alone.
    std::optional<std::string> filename() const;
    std::optional<std::string> extension() const;

    bool has_wildcards() const;
    bool has_filename() const;
    bool has_extension() const;
    static bool not_empty(const std::optional<std::string>& s);

private:
    // 0-based starts of the parts after the drive and after the folder.
    std::size_t directory_start() const;
    std::size_t filename_start() const;
    std::size_t extension_start() const;

    std::optional<std::string> full_path_;
};
