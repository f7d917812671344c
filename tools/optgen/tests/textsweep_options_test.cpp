/*
 * Checks an OPTIONS_SERVER in which some switches distinguish letter case, from the command line
 * to the filled members.
 */
#include "options_server.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(TextsweepOptions, ComparesOnlyItsCaseSensitiveSwitchesWithLetterCase) {
    // Here -l and -s are known but -L and -S:x are not, while -D, -FO and -RF pass in capitals.
    const struct {
        const char* command_line;
        std::optional<ARG_ERROR> error;
    } cases[] = {
        {"-l -s:x -D -FO -RF", std::nullopt},
        {"-L", ARG_ERROR(1, "L", ARG_ERROR::simple, 0)},
        {"-S:x", ARG_ERROR(1, "S", ARG_ERROR::list, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command_line);
        const OPTIONS_SERVER opt(c.command_line);
        EXPECT_EQ(opt.has_error, c.error.has_value());
        EXPECT_EQ(opt.last_error(), c.error);
    }
}

// Values from repeated switches and from comma lists join in the order given, so a and then b,c
// make three.
TEST(TextsweepOptions, GathersRepeatedSearchTexts) {
    const OPTIONS_SERVER opt("-s:a -s:b,c -R:new -w a.txt");
    EXPECT_FALSE(opt.has_error);
    EXPECT_EQ(opt.search_for, (Words{"a", "b", "c"}));
    EXPECT_EQ(opt.replace_with, "new");
    EXPECT_TRUE(opt.whole_words);
    EXPECT_FALSE(opt.show_list);
    EXPECT_EQ(opt.file_list, Words{"a.txt"});
}

// The valid switches come before the unknown -L and are still dropped, so the outcome does not
// depend on position. The five words remain in arguments.
TEST(TextsweepOptions, LeavesEverySwitchAtItsInitialValueAfterAnUnknownOne) {
    const OPTIONS_SERVER opt("-s:a -r:x -d -L b.txt");
    EXPECT_TRUE(opt.has_error);
    EXPECT_EQ(opt.search_for, std::nullopt);
    EXPECT_EQ(opt.replace_with, std::nullopt);
    EXPECT_FALSE(opt.del_files);
    EXPECT_EQ(opt.file_list, std::nullopt);
    EXPECT_EQ(opt.arguments.size(), 5u);
}

}  // namespace
