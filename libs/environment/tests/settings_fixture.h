#pragma once

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Environment variables as name and value.
using Variables = std::vector<std::pair<std::string, std::string>>;

// A temporary folder that also holds the registry hives the settings are read from, and no QN_
// variables, so neither the registry nor the environment of the machine running the tests leaks in.
class SettingsFixture : public testing::Test {
protected:
    SettingsFixture() {
        std::filesystem::create_directory(folder.path("hives"));
        environment.set("WIN32_REGISTRY_DIR", folder.path("hives").c_str());
        environment.unset_prefixed("QN_");
    }

    static void set_variables(ScopedEnvironment& scope, const Variables& variables) {
        for (const auto& [name, value] : variables) scope.set(name, value.c_str());
    }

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
    ScopedEnvironment environment;
};
