/*
 * Checks how single-value store items turn text into a value and show a value as text, and how a
 * stored colour of zero is read under different version words. The tests run tables of cases: a
 * row gives a fresh item a known starting value, passes the text in, then compares acceptance and
 * the resulting value. Number rows also compare the beeps, which are counted outside the items and
 * so must be reset before a row. The last two tests read binary records, first into one item and
 * then through a container.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "CMemoryFile.h"
#include "CResourceFile.h"
#include "ordered_stobjects.h"
#include "simple_stobjects.h"
#include "win32/user.h"

namespace {

using namespace loomstore;

class ValueText : public ::testing::Test {
protected:
    // The count outlives a test, so without this a test would also count the beeps of the tests
    // run before it.
    void SetUp() override { win32::user::reset_beeps(); }
};

// Neither 777 nor 7.75 is the result of any case, so a refused text shows as an unchanged value.
constexpr int32_t untouched_integer = 777;
constexpr double untouched_double = 7.75;

TEST_F(ValueText, IntegerTextsReadAsUnsigned32BitNumbersInTheirBase) {
    struct Case {
        const char* text;
        bool accepted;
        int32_t value;
        int beeps;
    };
    // The magnitude must fit 32 unsigned bits, and the sign is applied afterwards with
    // wrap-around: 4294967295 becomes -1, and -2147483649 becomes 2147483647. One more,
    // 4294967296, is refused with a beep under either sign. A leading 0 means octal, so "08" stops
    // at the 8 and gives 0. A text without digits is accepted as 0, but an empty one is refused
    // silently.
    const Case cases[] = {
        {"0x1F", true, 31, 0},
        {"0X1f", true, 31, 0},
        {"017", true, 15, 0},
        {"-1", true, -1, 0},
        {"4294967295", true, -1, 0},
        {"0xFFFFFFFF", true, -1, 0},
        {"2147483648", true, INT32_MIN, 0},
        {"-2147483649", true, INT32_MAX, 0},
        {"-0x10", true, -16, 0},
        {" \t+42", true, 42, 0},
        {"12abc", true, 12, 0},
        {"08", true, 0, 0},
        {"0x", true, 0, 0},
        {"abc", true, 0, 0},
        {"4294967296", false, untouched_integer, 1},
        {"0x100000000", false, untouched_integer, 1},
        {"-4294967296", false, untouched_integer, 1},
        {"99999999999999999999", false, untouched_integer, 1},
        {"", false, untouched_integer, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // SetUp runs once for the whole test, so each row has to clear the beeps of the row before
        // it.
        win32::user::reset_beeps();
        integer_stobject item;
        item.SetValue(untouched_integer);
        EXPECT_EQ(item.SetValueText(c.text), c.accepted);
        EXPECT_EQ(item.Value(), c.value);
        EXPECT_EQ(win32::user::beep_count(), c.beeps);
    }
}

TEST_F(ValueText, BooleanTextsAreTrueOrFalseInAnyCase) {
    struct Case {
        int32_t before;
        const char* text;
        bool accepted;
        int32_t value;
    };
    // Accepted rows start from the opposite value, so a text that did nothing would show. Refused
    // rows expect the starting value back. The match covers the whole text: "true " with its
    // trailing blank is refused.
    const Case cases[] = {
        {0, "TRUE", true, 1}, {0, "tRuE", true, 1}, {1, "false", true, 0},  {1, "FALSE", true, 0}, {0, "yes", false, 0},
        {1, "no", false, 1},  {0, "1", false, 0},   {0, "true ", false, 0}, {1, "", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        boolean_stobject item;
        item.SetValue(c.before);
        EXPECT_EQ(item.SetValueText(c.text), c.accepted);
        EXPECT_EQ(item.Value(), c.value);
    }
    // The loop does not reset the count, so this one check covers the refused rows too: a boolean
    // refuses without a beep.
    EXPECT_EQ(win32::user::beep_count(), 0);
}

TEST_F(ValueText, CharacterTakesTheFirstByteOfANonEmptyText) {
    struct Case {
        const char* text;
        bool accepted;
        char value;
    };
    // The item holds one byte, not one character: the two bytes C3 A9 of a UTF-8 letter leave just
    // C3. The empty text has no first byte and keeps the 'k'.
    const Case cases[] = {
        {"Z", true, 'Z'}, {"abc", true, 'a'}, {" ", true, ' '}, {"\xC3\xA9", true, '\xC3'}, {"", false, 'k'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        character_stobject item;
        item.SetValue('k');
        EXPECT_EQ(item.SetValueText(c.text), c.accepted);
        EXPECT_EQ(item.Value(), c.value);
    }
}

TEST_F(ValueText, StringTakesACopyOfAnyTextIncludingTheEmptyOne) {
    for (const char* text : {"h\xC3\xA9llo", ""}) {
        string_stobject item;
        item.SetValue("old");
        std::string source = text;
        EXPECT_TRUE(item.SetValueText(source.c_str()));
        // An item that had kept the pointer instead of copying the text would now show the
        // overwritten buffer.
        source.assign("overwritten");
        EXPECT_STREQ(item.Value(), text);
    }
}

TEST_F(ValueText, DoubleTextsStopAtTheFirstCharacterOutsideADecimalNumber) {
    struct Case {
        const char* text;
        bool accepted;
        double value;
        int beeps;
    };
    // Reading stops where a decimal number ends: "1e" has no exponent digits and gives 1, "0x1A"
    // stops at the x and gives 0, and "inf" and "nan" give 0 as words do. Numbers outside the
    // range of a double are refused with a beep, both the too large 1e309 and the too small
    // 1e-400.
    const Case cases[] = {
        {"2.5", true, 2.5, 0},
        {"-1.25e2", true, -125.0, 0},
        {"2.5E3", true, 2500.0, 0},
        {" +0.5", true, 0.5, 0},
        {".5", true, 0.5, 0},
        {"3.5abc", true, 3.5, 0},
        {"1e", true, 1.0, 0},
        {"1e+", true, 1.0, 0},
        {"0x1A", true, 0.0, 0},
        {"inf", true, 0.0, 0},
        {"-inf", true, 0.0, 0},
        {"nan", true, 0.0, 0},
        {".", true, 0.0, 0},
        {"abc", true, 0.0, 0},
        {"1e309", false, untouched_double, 1},
        {"-1e309", false, untouched_double, 1},
        {"1e-400", false, untouched_double, 1},
        {"", false, untouched_double, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        win32::user::reset_beeps();
        double_stobject item;
        item.SetValue(untouched_double);
        EXPECT_EQ(item.SetValueText(c.text), c.accepted);
        EXPECT_EQ(item.Value(), c.value);
        EXPECT_EQ(win32::user::beep_count(), c.beeps);
    }
}

// Returns a factory, so a table row can hold items of different classes. A call allocates a new
// item that the caller must delete. The value is captured by copy; for strings that is the
// pointer, which stays valid because the rows pass literals.
template <class Item, class Value>
std::function<simple_stobject*()> holding(Value value) {
    return [value] {
        auto* item = new Item;
        item->SetValue(value);
        return static_cast<simple_stobject*>(item);
    };
}

TEST_F(ValueText, ValuesShowInTheFormOfTheirKind) {
    struct Case {
        std::function<simple_stobject*()> make;
        const char* text;
    };
    // Doubles show seven decimals, so 1/3 becomes 0.3333333. A boolean shows true for any value
    // but 0, here 7. The null string needs its Value type spelled out, since nullptr would not be
    // deduced as const char*.
    const Case cases[] = {
        {holding<integer_stobject>(0), "0"},
        {holding<integer_stobject>(-5), "-5"},
        {holding<integer_stobject>(INT32_MIN), "-2147483648"},
        {holding<double_stobject>(2.5), "2.5000000"},
        {holding<double_stobject>(-0.125), "-0.1250000"},
        {holding<double_stobject>(1.0 / 3.0), "0.3333333"},
        {holding<double_stobject>(1e20), "100000000000000000000.0000000"},
        {holding<boolean_stobject>(1), "true"},
        {holding<boolean_stobject>(7), "true"},
        {holding<boolean_stobject>(0), "false"},
        {holding<character_stobject>('Z'), "Z"},
        {holding<character_stobject>('\0'), ""},
        {holding<string_stobject, const char*>(nullptr), ""},
        {holding<string_stobject>("h\xC3\xA9llo"), "h\xC3\xA9llo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::unique_ptr<simple_stobject> item(c.make());
        EXPECT_STREQ(item->ValueText(), c.text);
    }
}

TEST_F(ValueText, DoublesTooLargeForTheFixedFormStillShowATextThatReadsBack) {
    struct Case {
        double value;
        bool fixed;
    };
    // In the fixed form 1e100 takes 101 digits, the point and seven decimals, 109 characters in
    // all. 1e125 would take 134, more than the 127 allowed below, so it changes to the exponent
    // form.
    const Case cases[] = {
        {1e100, true},  {-1e100, true},   {1e125, false},    {-1e125, false},
        {1e300, false}, {DBL_MAX, false}, {-DBL_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        double_stobject item;
        item.SetValue(c.value);
        const std::string text = item.ValueText();
        EXPECT_LT(text.size(), 128u);
        EXPECT_EQ(text.find('e') == std::string::npos, c.fixed) << text;

        double_stobject reread;
        ASSERT_TRUE(reread.SetValueText(text.c_str())) << text;
        // Compares the ratio, since the shortened text loses digits in proportion to the size of
        // the number.
        EXPECT_NEAR(reread.Value() / c.value, 1.0, 1e-7) << text;
    }
}

TEST(OldColourRule, AZeroColourFromRevisionsBelowThreeBecomesNoColour) {
    struct Case {
        int32_t sign;
        int32_t stored;
        uint32_t version;
        int32_t value;
    };
    // The revision is the low half of the version word: 0x00030000 has a 3 in its high half but
    // revision 0, so its zero turns into 0x40000000. From revision 3 on a zero stays zero. A
    // stored 5 and an item of sign 75 are left alone even at revision 2.
    const Case cases[] = {
        {76, 0, 0xEFFE0002u, 0x40000000}, {76, 0, 0x00000000u, 0x40000000}, {76, 0, 0xEFFE0003u, 0},
        {76, 0, 0xEFFE001Eu, 0},          {76, 0, 0x00020002u, 0x40000000}, {76, 0, 0x00030000u, 0x40000000},
        {76, 5, 0xEFFE0002u, 5},          {75, 0, 0xEFFE0002u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sign) + " read from version " + std::to_string(c.version));
        CMemoryFile record(16);
        record.WriteInt(c.stored);
        CResourceFile stream(record.Data(), sizeof(int32_t));
        integer_stobject item;
        item.SetSign(c.sign);
        item.ReadBinary(stream, static_cast<int32_t>(c.version), nullptr);
        EXPECT_EQ(item.Value(), c.value);
    }
}

TEST(OldColourRule, AContainerPassesTheVersionToTheColourItReads) {
    for (const auto& [revision, value] : {std::pair{2, 0x40000000}, std::pair{30, 0}}) {
        SCOPED_TRACE(revision);
        // The record is laid out as the container reads it: the number of items, then the item's
        // kind as one byte, its sign and its value. Seek goes back to the start, where the reading
        // has to begin.
        CMemoryFile record(64);
        record.WriteInt(1);
        record.WriteByteFlag(KindInteger);
        record.WriteInt(SignColour);
        record.WriteInt(0);
        record.Seek(0);
        ordered_stobjects list;
        list.ReadBinary(record, static_cast<int32_t>(0xEFFE0000u) | revision, nullptr);
        ASSERT_EQ(list.Count(), 1);
        // Positions count from 1, and the cast holds because the record names the integer kind.
        EXPECT_EQ(static_cast<integer_stobject*>(list.ItemAt(1))->Value(), value);
    }
}

}  // namespace
