/*
 * Checks how COMMAND_LINE looks up switches, extracts values and records faults. Words go through
 * made_from into an ADVANCED_ARGUMENTS, which the two switch checks read; the value calls take
 * plain word lists with an optional list of allowed values. A failing value call gives an empty
 * result, or NUL for a single character, and leaves an ARG_ERROR in last_error(), so the tests
 * look at the result and the recorded error together.
 */
#include "args/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

ADVANCED_ARGUMENTS made_from(const Words& words) {
    ADVANCED_ARGUMENTS args;
    args.make_from_array(words);
    return args;
}

// The flags pair with the names by index, and true asks for the exact letter case: -NOLOGO passes
// for nologo, but -L fails for l. A word with ':' or '=' counts as a list switch, so -q:1 is
// reported with the list kind and -q with the simple one.
TEST(CommandLine, ReportsTheLastUnknownSwitch) {
    const struct {
        Words words;
        bool known;
        std::optional<ARG_ERROR> error;
    } cases[] = {
        {{"-fo", "-NOLOGO", "-DSN:x"}, true, std::nullopt},
        {{"-q"}, false, ARG_ERROR(1, "q", ARG_ERROR::simple, 0)},
        {{"-q:1"}, false, ARG_ERROR(1, "q", ARG_ERROR::list, 0)},
        {{"-a", "-b:1", "-c"}, false, ARG_ERROR(1, "b", ARG_ERROR::list, 0)},
        {{"-L"}, false, ARG_ERROR(1, "L", ARG_ERROR::simple, 0)},
        {{"-l", "-dsn=1"}, true, std::nullopt},
    };
    for (const auto& c : cases) {
        auto args = made_from(c.words);
        COMMAND_LINE cmd_line;
        // Both results are stored before they are joined, since && on the calls themselves would
        // skip the list check after a failure. For -a -b:1 -c the simple check fails first, then
        // the list check replaces its error with the one for b, although -c comes later on the
        // line.
        const bool simple = cmd_line.check_simple_sw(args, {"fo", "nologo", "l"}, {false, false, true});
        const bool list = cmd_line.check_list_sw(args, {"DSN"}, {false});
        EXPECT_EQ(simple && list, c.known) << c.words.front();
        EXPECT_EQ(cmd_line.has_error(), !c.known);
        EXPECT_EQ(cmd_line.last_error(), c.error);
    }
}

// The result is a position counted from 1, with 0 for not found, and the first match wins. "b"
// gives 3 because entry 2 insists on a capital B.
TEST(CommandLine, FindsNamesByTheirOwnCaseFlag) {
    const Words names{"a", "B", "b"};
    const std::vector<bool> flags{false, true, false};
    EXPECT_EQ(COMMAND_LINE::find("A", names, flags), 1);
    EXPECT_EQ(COMMAND_LINE::find("B", names, flags), 2);
    EXPECT_EQ(COMMAND_LINE::find("b", names, flags), 3);
    EXPECT_EQ(COMMAND_LINE::find("c", names, flags), 0);
}

TEST(CommandLine, ExtractsOnceValuesWithTheCodesOfTheirFaults) {
    const struct {
        Words values;
        std::optional<Words> allowed;
        std::optional<std::string> result;
        std::optional<ARG_ERROR> error;
    } cases[] = {
        {{"a"}, std::nullopt, "a", std::nullopt},
        {{"a", "a"}, std::nullopt, "a", std::nullopt},
        {{"a", "b"}, std::nullopt, std::nullopt, ARG_ERROR(4, "DSN", ARG_ERROR::once_str, 0)},
        {{}, std::nullopt, std::nullopt, ARG_ERROR(4, "DSN", ARG_ERROR::once_str, 0)},
        {{"c"}, Words{"a", "b"}, std::nullopt, ARG_ERROR(2, "DSN", ARG_ERROR::once_str, 0)},
        {{"b"}, Words{"a", "b"}, "b", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new object for each case, because a recorded error outlives later calls that succeed.
        // Equal repeated values count as one, so a, a gives a, while a, b has no single answer and
        // fails like an empty list.
        COMMAND_LINE cmd_line;
        EXPECT_EQ(cmd_line.once_value(c.values, c.allowed, "DSN"), c.result);
        EXPECT_EQ(cmd_line.last_error(), c.error);
        EXPECT_EQ(cmd_line.has_error(), c.error.has_value());
    }
}

// Code 3 means a value that is not exactly one character long, and it carries that value itself,
// "GO" or "", where codes 2 and 4 carry the option name "Sep".
TEST(CommandLine, ExtractsOnceCharacters) {
    const struct {
        Words values;
        std::optional<std::vector<char>> allowed;
        char result;
        std::optional<ARG_ERROR> error;
    } cases[] = {
        {{"#"}, std::nullopt, '#', std::nullopt},
        {{"GO"}, std::nullopt, '\0', ARG_ERROR(3, "GO", ARG_ERROR::once_str, 1)},
        {{""}, std::nullopt, '\0', ARG_ERROR(3, "", ARG_ERROR::once_str, 1)},
        {{}, std::nullopt, '\0', ARG_ERROR(4, "Sep", ARG_ERROR::once_str, 0)},
        {{"x"}, std::vector<char>{';', '#'}, '\0', ARG_ERROR(2, "Sep", ARG_ERROR::once_str, 0)},
    };
    for (const auto& c : cases) {
        COMMAND_LINE cmd_line;
        EXPECT_EQ(cmd_line.once_char_value(c.values, c.allowed, "Sep"), c.result);
        EXPECT_EQ(cmd_line.last_error(), c.error);
    }
}

TEST(CommandLine, ConvertsNumbersWholeOrFailsWithCodeTwo) {
    COMMAND_LINE cmd_line;
    EXPECT_EQ(cmd_line.once_int_value(Words{"-12"}, std::nullopt, "n"), -12);
    EXPECT_EQ(cmd_line.once_real_value(Words{"1.5e3"}, std::nullopt, "r"), 1500.0);
    EXPECT_EQ(cmd_line.int_value(Words{"1", "2"}, std::vector<std::int32_t>{1, 2}), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(cmd_line.char_value(Words{"a", "b"}, std::nullopt), (std::vector<char>{'a', 'b'}));
    EXPECT_FALSE(cmd_line.has_error());
    const ARG_ERROR once_fault(2, "n", ARG_ERROR::once_str, 0);
    const ARG_ERROR list_fault(2, std::nullopt, std::nullopt, 0);
    EXPECT_EQ(cmd_line.once_int_value(Words{"12x"}, std::nullopt, "n"), std::nullopt);
    EXPECT_EQ(cmd_line.last_error(), once_fault);
    // 3000000000 is above the 32-bit maximum of 2147483647 and must fail, not wrap round to a
    // negative number.
    EXPECT_EQ(cmd_line.once_int_value(Words{"3000000000"}, std::nullopt, "n"), std::nullopt);
    EXPECT_EQ(cmd_line.once_int_value(Words{"3"}, std::vector<std::int32_t>{1, 2}, "n"), std::nullopt);
    EXPECT_EQ(cmd_line.last_error(), once_fault);
    // One bad word fails the whole list: the 1.5 before it is not handed back.
    EXPECT_EQ(cmd_line.real_value(Words{"1.5", ""}, std::nullopt), std::nullopt);
    EXPECT_EQ(cmd_line.last_error(), list_fault);
    EXPECT_EQ(cmd_line.char_value(Words{"ab"}, std::nullopt), std::nullopt);
    EXPECT_EQ(cmd_line.value(Words{"x"}, Words{"a", "b"}), std::nullopt);
    EXPECT_EQ(cmd_line.last_error(), list_fault);
    EXPECT_EQ(cmd_line.value(Words{"b", "a"}, Words{"a", "b"}), (Words{"b", "a"}));
    // The call just before succeeded, yet the earlier error is still there: success does not clear
    // it.
    EXPECT_TRUE(cmd_line.has_error());
}

}  // namespace
