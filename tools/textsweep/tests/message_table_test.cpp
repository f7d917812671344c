/*
 * Checks the program's message table: the order and the types of its codes, and that the message
 * file staged from it ends the information texts, and no others, with a line feed.
 */
#include "message_code.h"

#include "messages/message_handler.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(TextsweepMessages, NumberTheCodesInTheOrderOfTheProgramsTable) {
    const MESSAGE_CODE table;
    EXPECT_EQ(table.codes(), (std::vector<std::string>{"TOOL3", "TOOL6", "TOOL4", "TOOL5", "TOOL2", "TOOL1",
                                                       "inf01", "inf03", "inf12", "ARG2",  "ARG4",  "inf05",
                                                       "inf09", "ARG3",  "inf06", "inf10", "inf07", "inf14",
                                                       "inf13", "inf04", "inf08", "inf02", "inf11", "ARG1"}));
    const std::uint8_t e = MESSAGE_CODE::error;
    const std::uint8_t i = MESSAGE_CODE::information;
    EXPECT_EQ(table.types(), (std::vector<std::uint8_t>{e, e, e, e, e, e, i, i, i, e, e, i,
                                                         i, e, i, i, i, i, i, i, i, i, i, e}));
    EXPECT_EQ(e, 1);
    EXPECT_EQ(i, 3);
}

TEST(TextsweepMessages, StagesAMessageFileWhoseInformationTextsEndTheLine) {
    const MESSAGE_CODE table;
    const MESSAGE_HANDLER handler(qn::testing::build_path(STAGED_QNM), table);
    ASSERT_EQ(handler.error_code(), MESSAGE_HANDLER::file_accepted);
    // Ids count from 1, and 24 is the number of codes listed in the first test, so a code added to
    // the table needs a higher bound here.
    for (int id = 1; id <= 24; ++id) {
        const std::string text = handler.message_text(id, {"x", "y", "z", "w"}, false);
        // Comparing two truth values fails both ways: an information text without the line feed,
        // and an error text with one.
        EXPECT_EQ(text.ends_with('\n'), table.message_type(id) == MESSAGE_CODE::information) << text;
    }
}

}  // namespace
