#include <gtest/gtest.h>

#include "odbc/basics.h"

#include <iostream>
#include <sstream>
#include <string>

namespace {

using Strings = BASICS::Strings;

std::string console_of(auto action) {
    std::ostringstream out;
    auto* old = std::cout.rdbuf(out.rdbuf());
    action();
    std::cout.rdbuf(old);
    return out.str();
}

TEST(Basics, TraceCutsLongLinesToTheirEnds) {
    const std::string head(50, 'a');
    const std::string tail(50, 'b');
    const std::string line = console_of([&] { BASICS::trace_list({head, tail}); });
    EXPECT_EQ(line, "*" + head + std::string(9, 'b') + "..." + std::string(16, 'b'));
    EXPECT_EQ(line.size(), 79u);
    EXPECT_EQ(console_of([&] { BASICS::trace_list({"ab", "c"}); }), "*abc");
    EXPECT_EQ(console_of([&] { BASICS::sys_error({"failed"}); }), "*failed\n");
    EXPECT_EQ(console_of([&] { BASICS::print_list({"a", "b"}); }), "ab");
}

TEST(Basics, SplitsLinesAtCrLf) {
    const struct {
        std::optional<std::string> text;
        Strings lines;
    } cases[] = {
        {std::nullopt, {}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"x\ny", {"x\ny"}},
    };
    for (const auto& c : cases) EXPECT_EQ(BASICS::split_lines(c.text), c.lines) << c.text.value_or("void");
}

TEST(Basics, JoinsAndReplacesText) {
    EXPECT_EQ(BASICS::conc({"a", std::nullopt, "b"}), "ab");
    EXPECT_EQ(BASICS::conc_nl({"a", "b"}), "a\nb");
    EXPECT_EQ(BASICS::combine_lines({"a", "b"}, ";"), "a;b;");
    EXPECT_EQ(BASICS::combine_lines({"a", "b"}, std::nullopt), "ab");
    std::string text = "a.b.c";
    BASICS::replace_in_string(text, ".", "..");
    EXPECT_EQ(text, "a..b..c");
}

TEST(Basics, ChecksAnswersDatesAndLengths) {
    const struct {
        const char* text;
        bool logical, yes;
    } answers[] = {{"j", true, true}, {"N", true, false}, {"yes", false, false}, {"", false, false}};
    for (const auto& a : answers) {
        EXPECT_EQ(BASICS::proper_logical(std::string(a.text)), a.logical) << a.text;
        EXPECT_EQ(BASICS::is_true(std::string(a.text)), a.yes) << a.text;
    }
    EXPECT_FALSE(BASICS::proper_logical(std::nullopt));
    for (const char* date : {"20010203", "19011231xx"}) EXPECT_TRUE(BASICS::proper_date(date)) << date;
    for (const char* date : {"19000101", "20011301", "20010132", "2001010", "2001a101"}) {
        EXPECT_FALSE(BASICS::proper_date(date)) << date;
    }
    std::string text = "  abc ";
    EXPECT_TRUE(BASICS::proper_length(text, 3));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(BASICS::array_index({"a", "b"}, "b"), 2);
    EXPECT_EQ(BASICS::array_index({"a", "b"}, "c"), 0);
    EXPECT_EQ(BASICS::round_2(2.25), 25);
    EXPECT_EQ(BASICS::round_5(3.14159), 14159);
}

}  // namespace
