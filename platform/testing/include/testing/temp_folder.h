#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// A fresh folder for one test, removed with everything in it; names are relative to it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path(const std::string& name) const;
    void write(const std::string& name, const std::string& bytes, mode_t mode = 0644) const;
    std::string read(const std::string& name) const;
    // Permission bits including set-user-ID, set-group-ID and sticky.
    mode_t mode(const std::string& name) const;
    // Sorted names in the folder itself, so stray temporary files show up.
    std::vector<std::string> entries() const;

private:
    std::filesystem::path root_;
};
