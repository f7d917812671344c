/*
 * Checks an OPTIONS_SERVER whose switches hold integers, reals, characters, strings and file
 * names: first their initial values, then converted and refused ones, and last the expansion of
 * file patterns. Conversion and expansion are done when the object is built, so the tests compare
 * plain members.
 */
#include "options_server.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(TypedOptions, StartsFromTheInitialValues) {
    // An empty command line is no error; switches without an initial value stay unset.
    const OPTIONS_SERVER opt("");
    EXPECT_FALSE(opt.has_error);
    EXPECT_EQ(opt.level, 2);
    EXPECT_EQ(opt.ratio, 0.5);
    EXPECT_EQ(opt.ratios, (std::vector<double>{1.5, 100}));
    EXPECT_EQ(opt.quote, '\\');
    EXPECT_EQ(opt.counts, std::nullopt);
    EXPECT_EQ(opt.path, std::nullopt);
}

TEST(TypedOptions, ConvertsValuesAndChecksThemAgainstTheAllowedOnes) {
    const OPTIONS_SERVER opt("-level:3 -ratio:1e-3 -r:2,3.5 -n:7,-8 -mark:',a -q:\\\" -M:b\\ -path:p.txt");
    // The streamed text is evaluated only when the check fails, so last_error() is not
    // dereferenced while it is empty.
    EXPECT_FALSE(opt.has_error) << opt.last_error()->out();
    EXPECT_EQ(opt.level, 3);
    EXPECT_EQ(opt.ratio, 0.001);
    EXPECT_EQ(opt.ratios, (std::vector<double>{2, 3.5}));
    EXPECT_EQ(opt.counts, (std::vector<std::int32_t>{7, -8}));
    EXPECT_EQ(opt.marks, (std::vector<char>{'\'', 'a'}));
    EXPECT_EQ(opt.quote, '"');
    EXPECT_EQ(opt.modes, Words{"b\\"});
    EXPECT_EQ(opt.path, "p.txt");
}

TEST(TypedOptions, VoidsEachValueThatFails) {
    // A failed list value is recorded without a switch name. The last line is different: -M is
    // known but -m is not, so it counts as an unknown switch.
    const struct {
        const char* command_line;
        ARG_ERROR error;
    } cases[] = {
        {"-level:4", {2, "Level", ARG_ERROR::once_str, 0}},
        {"-level:x", {2, "Level", ARG_ERROR::once_str, 0}},
        {"-ratio:1,2", {4, "Ratio", ARG_ERROR::once_str, 0}},
        {"-n:1,x", {2, std::nullopt, std::nullopt, 0}},
        {"-mark:b", {2, std::nullopt, std::nullopt, 0}},
        {"-M:c", {2, std::nullopt, std::nullopt, 0}},
        {"-m:a", {1, "m", ARG_ERROR::list, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command_line);
        const OPTIONS_SERVER opt(c.command_line);
        EXPECT_TRUE(opt.has_error);
        EXPECT_EQ(opt.last_error(), c.error);
        // The level must differ from its initial 2 exactly in the lines that set it, so -level:4
        // voids it and -n:1,x leaves it alone.
        EXPECT_EQ(opt.level == 2, std::string(c.command_line).find("level") == std::string::npos);
    }
}

TEST(TypedOptions, ExpandsTheInitialFileNamesUnderTheSwitchOptions) {
    TempFolder folder;
    folder.write("a.in", "");
    folder.write("b.in", "");
    const auto start = std::filesystem::current_path();
    // The patterns are relative, so both objects must be built while the folder is current. The
    // old directory is put back before the checks because it belongs to the whole process.
    std::filesystem::current_path(folder.path(""));
    const OPTIONS_SERVER defaults("");
    const OPTIONS_SERVER given("-in:*.in,c.in");
    std::filesystem::current_path(start);
    // Names without wildcards stay in place even though neither x.txt nor c.in exists.
    EXPECT_EQ(defaults.inputs, (Words{"x.txt", "a.in", "b.in"}));
    EXPECT_EQ(given.inputs, (Words{"a.in", "b.in", "c.in"}));
}

}  // namespace
