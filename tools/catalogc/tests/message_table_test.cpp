/*
 * Checks the MESSAGE_CODE table, its codes and their kinds position by position, and then a staged
 * message file read with that table, whose texts must end in a line break just when the table
 * calls them information. Order matters, since messages are asked for by number.
 */
#include "message_code.h"

#include "messages/message_handler.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(CatalogcMessages, NumberTheCodesInTheOrderOfTheProgramsTable) {
    const MESSAGE_CODE table;
    EXPECT_EQ(table.codes(),
              (std::vector<std::string>{"MT18", "MT17", "MT12", "ARG5", "ARG2", "MT13", "ARG4", "MT5",
                                        "MT15", "MT3",  "MT4",  "ARG3", "MT1",  "MT14", "MT7",  "MT6",
                                        "MT8",  "MT2",  "MT10", "MT9",  "ARG1", "MT11", "MT19", "MT16"}));
    const std::uint8_t e = MESSAGE_CODE::error;
    const std::uint8_t i = MESSAGE_CODE::information;
    // Kinds stand at the positions of the codes above: the ninth, MT15, is information, the tenth,
    // MT3, an error.
    EXPECT_EQ(table.types(), (std::vector<std::uint8_t>{i, i, e, e, e, e, e, e, i, e, e, e,
                                                         e, e, e, e, e, e, e, e, e, e, e, i}));
    // The list above uses the constants themselves, so only these two lines notice a changed
    // value.
    EXPECT_EQ(e, 1);
    EXPECT_EQ(i, 3);
}

TEST(CatalogcMessages, StagesAMessageFileWhoseInformationTextsEndTheLine) {
    const MESSAGE_CODE table;
    const MESSAGE_HANDLER handler(qn::testing::build_path(STAGED_QNM), table);
    ASSERT_EQ(handler.error_code(), MESSAGE_HANDLER::file_accepted);
    for (int id = 1; id <= 23; ++id) {
        const std::string text = handler.message_text(id, {"x", "y", "z", "w"}, false);
        EXPECT_EQ(text.ends_with('\n'), table.message_type(id) == MESSAGE_CODE::information) << text;
    }
    EXPECT_EQ(handler.message_text(MESSAGE_CODE::repeated_code, {"X1"}, false), "Code 'X1' is used twice.");
}

}  // namespace
