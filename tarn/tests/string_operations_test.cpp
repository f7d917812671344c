/*
 * Pins down the text helpers of STRING_OPERATIONS, which are static and share no state, so the
 * tests can run in any order. Some return a new text, some change their argument through a
 * reference, and the rest answer questions about a character, a text or a missing text. Odd inputs
 * give an empty or unchanged result here and not a failure.
 */
#include <gtest/gtest.h>

#include "sql/string_operations.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using S = STRING_OPERATIONS;

// Positions in substring count from 1 and include both ends, so 2 to 4 of abcdef is bcd. A range
// that is reversed or leaves the text gives an empty result and is not clipped. In the doubled
// quote case the quote after s opens a new literal, which is never closed and so swallows the
// final y.
TEST(StringOperations, TextsMadeFromAText) {
    const struct {
        const char* what;
        // Wrapping each call in a function lets helpers with different parameters share one table,
        // and delays the call until its label is in force.
        std::function<std::string()> make;
        std::string expected;
    } cases[] = {
        {"substring inside", [] { return S::substring("abcdef", 2, 4); }, "bcd"},
        {"substring whole", [] { return S::substring("abc", 1, 3); }, "abc"},
        {"substring from 0", [] { return S::substring("abc", 0, 2); }, ""},
        {"substring reversed", [] { return S::substring("abc", 3, 2); }, ""},
        {"substring beyond", [] { return S::substring("abc", 2, 4); }, ""},
        {"without blanks", [] { return S::without_blanks(" a b  c "); }, "abc"},
        {"without symbols", [] { return S::without_symbols("a-b_c.d", "-."); }, "ab_cd"},
        {"without literal", [] { return S::without_quoted_literals("a = 'x y' and b"); }, "a =  and b"},
        {"unclosed literal", [] { return S::without_quoted_literals("a 'open"); }, "a "},
        // The quote after a closing one is copied, and the rest of the literal with it.
        {"doubled quote", [] { return S::without_quoted_literals("x 'it''s' y"); }, "x 's"},
        {"padded", [] { return S::i2s_lpad0(7, 3); }, "007"},
        {"padded wide", [] { return S::i2s_lpad0(12345, 3); }, "12345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.make(), c.expected);
    }
}

TEST(StringOperations, TextsChangedInPlace) {
    std::string quoted = "it";
    S::in_quotes(quoted);
    EXPECT_EQ(quoted, "'it'");
    std::string folded = "x";
    S::enfold("(", folded, ")");
    EXPECT_EQ(folded, "(x)");
    std::string number = "42";
    S::lpad0(number, 5);
    EXPECT_EQ(number, "00042");
    // A width below the current length leaves the text alone: padding never cuts 00042 down to 2
    // characters.
    S::lpad0(number, 2);
    EXPECT_EQ(number, "00042");
}

TEST(StringOperations, CharacterClasses) {
    const struct {
        char c;
        // The alpha class is letters, digits and the underscore, whereas idaux covers the four
        // signs #, $, @ and ^. The byte 0xE9 is negative where char is signed and must still fall
        // into no class.
        bool letter, digit, alpha, idaux;
    } cases[] = {
        {'a', true, false, true, false}, {'Z', true, false, true, false}, {'0', false, true, true, false},
        {'9', false, true, true, false}, {'_', false, false, true, false}, {'#', false, false, false, true},
        {'$', false, false, false, true}, {'@', false, false, false, true}, {'^', false, false, false, true},
        {' ', false, false, false, false}, {'-', false, false, false, false}, {'\xe9', false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.c));
        EXPECT_EQ(S::is_letter(c.c), c.letter);
        EXPECT_EQ(S::is_digit(c.c), c.digit);
        EXPECT_EQ(S::is_alpha(c.c), c.alpha);
        EXPECT_EQ(S::is_idaux(c.c), c.idaux);
    }
}

TEST(StringOperations, QuestionsAboutATextAndNoText) {
    EXPECT_EQ(S::count_digits("a1b22c333"), 6);
    EXPECT_EQ(S::count_digits(""), 0);
    EXPECT_TRUE(S::has_blanks("a b"));
    EXPECT_FALSE(S::has_blanks("ab"));
    EXPECT_FALSE(S::has_blanks(""));
    EXPECT_TRUE(S::is_one_of("b", {"a", "b"}));
    // The comparison is case-sensitive.
    EXPECT_FALSE(S::is_one_of("B", {"a", "b"}));
    EXPECT_FALSE(S::is_one_of("a", {}));

    const std::optional<std::string> text = "abc";
    // Both sides are character pointers, so this compares addresses: sptr points into the text
    // itself and is valid only while that text lives unchanged.
    EXPECT_EQ(S::sptr(text), text->c_str());
    EXPECT_EQ(S::sptr(std::nullopt), nullptr);
    EXPECT_EQ(S::slen(text), 3);
    EXPECT_EQ(S::slen(std::nullopt), 0);
}

}  // namespace
