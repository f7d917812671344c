#include "typeforge_messages/message_server.h"

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class MessageServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        environment.set("WIN32_REGISTRY_DIR", registry.path("").c_str());
        environment.set("QN_DATA", nullptr);
        environment.set("QN_BIN", qn::testing::build_path(STAGED_BIN).c_str());
        previous_folder = std::filesystem::current_path();
        std::filesystem::current_path(work.path(""));
    }
    void TearDown() override { std::filesystem::current_path(previous_folder); }

    TempFolder registry;
    TempFolder work;
    ScopedEnvironment environment;
    std::filesystem::path previous_folder;
};

TEST_F(MessageServerTest, ShippedMessageFileLoadsWithoutWarning) {
    MESSAGE_SERVER server;
    server.pm().error(MESSAGE_CODE::cannot_open_file, {"/p/debug.esd"});

    EXPECT_EQ(server.pm().handler().error_code(), MESSAGE_HANDLER::file_accepted);
    ASSERT_EQ(server.pm().messages().size(), 1u);
    EXPECT_EQ(server.pm().messages()[0]->out(), "Error TFG 0101: Cannot open or create file '/p/debug.esd'.");
    EXPECT_EQ(server.errors_count(), 1);
}

TEST_F(MessageServerTest, TableKeepsTheOrderOfTheCodes) {
    const MESSAGE_CODE code;
    const std::vector<std::pair<int, std::string>> cases{
        {MESSAGE_CODE::browser_missing, "TFG 0107"},  {MESSAGE_CODE::cannot_find_template, "TFG 0102"},
        {MESSAGE_CODE::cannot_open_file, "TFG 0101"}, {MESSAGE_CODE::class_exists, "TFG 0105"},
        {MESSAGE_CODE::cluster_exists, "TFG 0104"},   {MESSAGE_CODE::interface_exists, "TFG 0103"},
        {MESSAGE_CODE::no_help, "TFG 0106"},          {MESSAGE_CODE::step_failed, "TFG 0108"},
        {MESSAGE_CODE::unmade_folder, "TFG 0109"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].second);
        EXPECT_EQ(cases[i].first, static_cast<int>(i) + 1);
        EXPECT_EQ(code.message_code(cases[i].first), cases[i].second);
        EXPECT_EQ(code.message_type(cases[i].first), MESSAGE_CODE::error);
    }
    EXPECT_FALSE(code.is_valid_message_id(10));
}

TEST_F(MessageServerTest, RunWithoutReportsMakesNoListAndNoOutputFile) {
    MESSAGE_SERVER server;
    EXPECT_EQ(server.errors_count(), 0);
    EXPECT_FALSE(server.has_list());

    server.pm().error(MESSAGE_CODE::class_exists, {"Foo"});
    EXPECT_TRUE(server.has_list());
    EXPECT_TRUE(work.entries().empty());
}

}  // namespace
