/*
 * Checks the printf formats for numbers and texts and the conversions between numbers and text,
 * through tables of cases. The two format predicates decide which strings are fit to be handed to
 * the format functions, so their tables state what must be refused before any formatting. The
 * parsing tests cover the way back, including where reading stops and which inputs give no value.
 * Results for doubles depend on the numeric locale, which one test changes.
 */
#include "loomrun/number_text.h"
#include "numeric_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace {

TEST(DoubleFormat, OnlyOneConversionOfADoubleCounts) {
    struct Case {
        const char* format;
        bool accepted;
    };
    // Width and precision may have two digits at most, so %99.99a passes while %100f and %.500f do
    // not. A doubled percent sign is plain text: it may follow a conversion but is not one itself.
    // A star is refused because it would take a further argument.
    const Case cases[] = {
        {"%.3f", true},      {"%.2f", true},     {"%8.1e", true},    {"%.2f%%", true},  {"%-+ #010.4lf", true},
        {"x=%G m", true},    {"%99.99a", true},  {"%.f", true},      {"%s", false},     {"%d", false},
        {"%n", false},       {"%*f", false},     {"%.*f", false},    {"%f%f", false},   {"%.500f", false},
        {"%100f", false},    {"%Lf", false},     {"%%", false},      {"plain", false},  {"", false},
        {"%", false},        {"%.2", false},     {"%f%n", false},    {"%hf", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_double_format(c.format), c.accepted) << c.format;
}

TEST(ValueFormat, AtMostOneConversionOfTheValuesKindCounts) {
    struct Case {
        const char* format;
        FormatArgument argument;
        bool accepted;
    };
    constexpr FormatArgument integer = FormatArgument::integer;
    constexpr FormatArgument real = FormatArgument::real;
    constexpr FormatArgument text = FormatArgument::text;
    // Unlike is_double_format, a text without a conversion passes here, even the empty one. Flags
    // and precision must suit the letter, so # with d, 0 with s or c and a precision with c are
    // refused, as are length modifiers on an integer.
    const Case cases[] = {
        {"%5d", integer, true},   {"%x", integer, true},    {"no. %c", integer, true}, {"%-08.3i", integer, true},
        {"%#o", integer, true},   {"yes", integer, true},   {"", integer, true},       {"100%%", integer, true},
        {"%.1f", real, true},     {"%lf", real, true},      {"[%s]", text, true},      {"%-20.5s", text, true},
        {"%s", integer, false},   {"%d", text, false},      {"%n", integer, false},    {"%d%d", integer, false},
        {"%*d", integer, false},  {"%ld", integer, false},  {"%hd", integer, false},   {"%.2c", integer, false},
        {"%05c", integer, false}, {"%#d", integer, false},  {"%0s", text, false},      {"%ls", text, false},
        {"%f", integer, false},   {"%d", real, false},      {"%.1f%.2f", real, false}, {"%", integer, false},
        {"%100d", integer, false}, {"%p", integer, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_format_of(c.format, c.argument), c.accepted) << c.format << " for " << static_cast<int>(c.argument);
    }
}

TEST(ValueFormat, FormatsIntsAndTextsWhole) {
    EXPECT_EQ(format_int("%5d", 42), "   42");
    EXPECT_EQ(format_int("%x", 255), "ff");
    EXPECT_EQ(format_int("no. %c", 'B'), "no. B");
    EXPECT_EQ(format_int("yes", 0), "yes");
    EXPECT_EQ(format_text("[%s]", "ink"), "[ink]");
    EXPECT_EQ(format_text("%s", std::string(300, 'a')), std::string(300, 'a'));
    EXPECT_EQ(format_text("", "ink"), "");
}

TEST(DoubleFormat, FormatsTheWholeText) {
    struct Case {
        const char* format;
        double value;
        std::string text;
    };
    const Case cases[] = {
        {"%.3f", 2.5, "2.500"},
        {"%.2f%%", 12.345, "12.35%"},
        {"%8.1e", 1500.0, " 1.5e+03"},
        {"%.99f", 1e300, "1" + std::string(300, '0') + "." + std::string(99, '0')},
    };
    for (const Case& c : cases) {
        // The long one only shows its size.
        const std::string text = format_double(c.format, c.value);
        // 1e300 has no exact binary value, so its digits are not really a 1 and zeros. The size
        // still holds: 301 digits, a point and 99 decimals make 401.
        EXPECT_EQ(text.size(), c.text.size()) << c.format;
        if (c.value < 1e10) {
            EXPECT_EQ(text, c.text) << c.format;
        }
    }
}

TEST(DoubleText, ReadsDecimalNotationOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Foreign characters before the number are skipped and reading stops at the first one after
    // it: abc+7 gives 7 and 0x1p3 gives 0. Too large is no value, too small is 0.
    const Case cases[] = {
        {"2.5", 2.5},         {"  -1.25e2 kg", -125.0}, {"abc+7", 7.0},   {".5", 0.5},      {"5.", 5.0},
        {"1e20", 1e20},       {"1e", 1.0},              {"0x1p3", 0.0},   {"inf", std::nullopt},
        {"-inf", std::nullopt}, {"nan", std::nullopt},  {"", std::nullopt}, {"-", std::nullopt},
        {".", std::nullopt},  {"letters", std::nullopt}, {"1e400", std::nullopt}, {"1e-400", 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_double(c.text), c.value) << c.text;
    EXPECT_EQ(parse_double(std::string(1000, '9')), std::nullopt) << "a thousand nines overflow";
    EXPECT_EQ(parse_double("0." + std::string(998, '0')), 0.0);
}

TEST(DoubleText, FollowsTheDecimalSeparatorOfTheNumericLocale) {
    const NumericLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.chosen()) << "scripts/install-deps makes the locale de_DE.UTF-8";
    EXPECT_EQ(format_double(default_double_format, 2.5), "2,500");
    EXPECT_EQ(parse_double("2,500"), 2.5);
    EXPECT_EQ(parse_double("2.5"), 2.0) << "the point is no separator here";
    EXPECT_EQ(parse_double(",5"), 0.5);
}

TEST(IntegerText, BasesBothWays) {
    struct Case {
        int base;
        int32_t value;
        const char* text;
    };
    // Outside base ten a negative value is written as its 32-bit two's complement: -1 is FFFFFFFF,
    // or in octal a 3 for the top two bits and ten 7s.
    const Case cases[] = {
        {10, 0, "0"},       {10, -42, "-42"},     {10, 2147483647, "2147483647"},
        {2, 5, "101"},      {2, -2, "11111111111111111111111111111110"},
        {8, 8, "10"},       {8, -1, "37777777777"},
        {16, 255, "FF"},    {16, -1, "FFFFFFFF"}, {16, 0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_integer(c.value, c.base), c.text) << c.base << " " << c.value;
        // Those negative texts cannot be read back, since parse_integer refuses FFFFFFFF as beyond
        // the int32_t range.
        if (c.value >= 0 || c.base == 10) {
            EXPECT_EQ(parse_integer(c.text, c.base), c.value) << c.text;
        }
    }
}

TEST(IntegerText, ReadsUntilTheFirstForeignCharacterAndRefusesOverflow) {
    struct Case {
        const char* text;
        int base;
        std::optional<int32_t> value;
    };
    // No digits give 0, not a missing value as with parse_double. 1021 in base 2 stops at the 2
    // and leaves binary 10, which is 2; 0x is skipped in base 16 but ends the number after its 0
    // in base 10.
    const Case cases[] = {
        {"  +12abc", 10, 12},
        {"-", 10, 0},
        {"", 10, 0},
        {"-2147483648", 10, INT32_MIN},
        {"2147483648", 10, std::nullopt},
        {"-2147483649", 10, std::nullopt},
        {"0x1f", 16, 31},
        {"-ff", 16, -255},
        {"FFFFFFFF", 16, std::nullopt},
        {"11111111111111111111111111111110", 2, std::nullopt},
        {"1021", 2, 2},
        {"789", 8, 7},
        {"0x10", 10, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_integer(c.text, c.base), c.value) << c.text << " in " << c.base;
    EXPECT_EQ(parse_integer(std::string(1000, '1'), 10), std::nullopt);
}

TEST(IntegerText, BasesOutsideTwoToSixteenActAsTen) {
    for (int32_t stored : {-5, 0, 1, 17, 36}) EXPECT_EQ(effective_base(stored), 10) << stored;
    for (int32_t stored : {2, 8, 10, 16, 3}) EXPECT_EQ(effective_base(stored), stored) << stored;
}

}  // namespace
