/*
 * Gives a test a uniquely named directory to work in. Constructing the object creates the
 * directory, its methods resolve names against it to write, read and list files, and destroying it
 * deletes the whole tree.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

// A fresh folder for one test, removed with everything in it; names are relative to it.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and root
        // takes the result.
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "loomstore-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        root = pattern;
    }
    ~ScratchFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // A copy would delete the directory while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path(const std::string& name) const { return (root / name).string(); }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    // A missing file reads as an empty string, just like an empty one.
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Sorted names in the folder itself, so stray temporary files show up.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path root;
};
