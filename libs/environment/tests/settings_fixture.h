#pragma once

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

// A temporary folder that also holds the registry hives the settings are read from, so no
// registry of the machine running the tests leaks in.
class SettingsFixture : public testing::Test {
protected:
    SettingsFixture() {
        std::filesystem::create_directory(folder.path("hives"));
        ::setenv("WIN32_REGISTRY_DIR", folder.path("hives").c_str(), 1);
    }
    ~SettingsFixture() override { ::unsetenv("WIN32_REGISTRY_DIR"); }

    // A REGEDIT4 file in the hive folder; an empty body removes the file.
    void write_hive(const std::string& file, const std::string& body) {
        auto name = "hives/" + file;
        if (body.empty())
            std::filesystem::remove(folder.path(name));
        else
            folder.write(name, "REGEDIT4\n\n" + body);
    }

    std::string make_folder(const std::string& name) {
        std::filesystem::create_directories(folder.path(name));
        return folder.path(name);
    }

    TempFolder folder;
};

// A null-terminated block of "NAME=value" entries for QN_ENVIRONMENT.
class EnvironmentBlock {
public:
    explicit EnvironmentBlock(std::vector<std::string> entries) : entries_(std::move(entries)) {
        for (const auto& entry : entries_) pointers_.push_back(entry.c_str());
        pointers_.push_back(nullptr);
    }
    EnvironmentBlock(const EnvironmentBlock&) = delete;
    EnvironmentBlock& operator=(const EnvironmentBlock&) = delete;

    const char* const* get() const { return pointers_.data(); }

private:
    std::vector<std::string> entries_;
    std::vector<const char*> pointers_;
};
