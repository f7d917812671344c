#include <gtest/gtest.h>

#include "odbc/default_data_source.h"
#include "testing/temp_folder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(DefaultDataSource, IsNamedQuillonInAnyCase) {
    EXPECT_TRUE(default_data_source::is_named("quillon"));
    EXPECT_TRUE(default_data_source::is_named("QUILLON"));
    EXPECT_FALSE(default_data_source::is_named("quillon2"));
    EXPECT_FALSE(default_data_source::is_named(""));
}

// A tree whose data folder holds the database file, and one whose path a connection string
// cannot hold.
TEST(DefaultDataSource, OpensTheTreesFileWhenNoSourceOfItsNameIsRegistered) {
    TempFolder folder;
    for (const char* tree : {"tree", "other;tree", "empty"}) std::filesystem::create_directories(folder.path(tree) + "/data");
    folder.write("tree/data/quillon.db", "");
    folder.write("other;tree/data/quillon.db", "");
    const std::string tree = folder.path("tree");
    const struct {
        const char* label;
        std::vector<std::string> registered;
        std::optional<std::filesystem::path> tree;
        std::optional<std::string> connection;
    } cases[] = {
        {"not registered", {"t", "quillon2"}, tree, "DRIVER=SQLite3;Database=" + tree + "/data/quillon.db;"},
        {"registered in another case", {"t", "Quillon"}, tree, std::nullopt},
        {"no tree", {}, std::nullopt, std::nullopt},
        {"no file in the tree", {}, folder.path("empty"), std::nullopt},
        {"a path with a semicolon", {}, folder.path("other;tree"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(default_data_source::tree_connection(c.registered, c.tree), c.connection);
    }
}

}  // namespace
