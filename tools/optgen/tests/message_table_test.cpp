/*
 * Checks the table of message codes and the texts built from it: the order of the codes, the kind
 * each belongs to, and the line feed that ends information texts but not errors.
 */
#include "message_code.h"

#include "messages/message_handler.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OptgenMessages, NumberTheCodesInTheOrderOfTheProgramsTable) {
    const MESSAGE_CODE table;
    EXPECT_EQ(table.codes(), (std::vector<std::string>{"OGU01", "OGI02", "OG11", "OG12", "OG13", "OG10", "OG2", "OG9",
                                                       "OG3", "OGI04", "OGU02", "OG1", "OGI01", "OG6", "OG5", "OG8",
                                                       "OG7", "OG4", "OGI03"}));
    for (int id = 1; id <= 19; ++id) {
        // The prefix OGI alone marks information; OGU codes count as errors like the plain OG
        // ones.
        const bool information = table.message_code(id).starts_with("OGI");
        EXPECT_EQ(table.message_name(id), information ? "Information" : "Error") << id;
    }
}

TEST(OptgenMessages, EndInformationTextsWithALineFeed) {
    const MESSAGE_CODE table;
    const MESSAGE_HANDLER handler(qn::testing::build_path(OPTGEN_QNM), table);
    // Without an accepted message file the texts below would mean nothing, so the test stops here.
    ASSERT_EQ(handler.error_code(), MESSAGE_HANDLER::file_accepted);
    for (int id = 1; id <= 19; ++id) {
        const std::string text = handler.message_text(id, {"x", "y", "z"}, false);
        // Comparing the two conditions checks both directions: an error text with a line feed
        // fails too.
        EXPECT_EQ(text.ends_with('\n'), table.message_code(id).starts_with("OGI")) << text;
    }
    EXPECT_EQ(handler.message_text(MESSAGE_CODE::logo, {"1.3"}, false), "optgen version 1.3\n");
    EXPECT_EQ(handler.message_text(MESSAGE_CODE::repeated_switch_name, {"Sep"}, false),
              "Switch name \"Sep\" is used twice.");
}

}  // namespace
