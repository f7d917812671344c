#include "command_line_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(CommandLineWords, QuoteOnlyWordsThatTheSplitWouldCut) {
    const struct {
        std::string word;
        std::string argument;
    } cases[] = {
        {"/prj:demo", "/prj:demo"},
        {"/prj:my proj", "\"/prj:my proj\""},
        {"/prj:a\tb", "\"/prj:a\tb\""},
        {"/prj:say \"hi\"", "\"/prj:say \\\"hi\\\"\""},
        {"/prj:a\\\"b", "\"/prj:a\\\\\\\"b\""},
        {"/prj:end \\", "\"/prj:end \\\\\""},
        {"/prj:a\\b c", "\"/prj:a\\b c\""},
        {"/prj:a\\b", "/prj:a\\b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(argument_word(c.word), c.argument);
    }
}

TEST(CommandLineWords, ProgramWordsHaveNoEscapes) {
    const struct {
        std::string path;
        std::optional<std::string> word;
    } cases[] = {
        {"/qn/bin/pagesmith.exe", "/qn/bin/pagesmith.exe"},
        {"/opt/my qn/bin/pagesmith.exe", "\"/opt/my qn/bin/pagesmith.exe\""},
        {"/opt/a\\ b/pagesmith.exe", "\"/opt/a\\ b/pagesmith.exe\""},
        {"/opt/\"q\"/pagesmith.exe", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(program_word(c.path), c.word);
    }
}

}  // namespace
