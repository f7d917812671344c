#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "testing/tree_paths.h"

// The bytes of a fixture file that the build embedded.
inline std::string fixture_bytes(const std::string& name) {
    std::ifstream file(qn::testing::build_path(QN_FIXTURES_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The bytes of a found resource, read the way programs read them.
inline std::string resource_bytes(HMODULE module, HRSRC resource) {
    const void* data = LockResource(LoadResource(module, resource));
    if (!data) {
        ADD_FAILURE() << "resource without data";
        return {};
    }
    return std::string(static_cast<const char*>(data), SizeofResource(module, resource));
}
