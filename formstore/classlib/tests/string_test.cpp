/*
 * Checks how String owns its buffer and how it treats null, empty and counted text. A null buffer
 * and an empty text both read as empty, but Text tells them apart, and several tests depend on
 * that difference. The copy and assignment tests change or reuse the source afterwards to show
 * whether bytes or pointers were taken over.
 */
#include "Mstring.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

using classlib::String;

// The text must not be null. One byte is added for the terminator, so "new" takes 4.
char* malloced(const char* text) {
    char* block = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(block, text);
    return block;
}

TEST(StringTest, MissingTextGivesNullBufferThatReadsEmpty) {
    const String empties[] = {
        String(),
        String(nullptr),
        String(static_cast<const char*>(nullptr), std::size_t{3}),
    };
    for (const String& empty : empties) {
        EXPECT_EQ(empty.Text(), nullptr);
        EXPECT_EQ(empty.Length(), 0u);
        EXPECT_TRUE(empty.IsEmpty());
        EXPECT_EQ(empty.View(), "");
    }
}

TEST(StringTest, CopyOfEmptyTextHasNullBuffer) {
    const String empty("");
    ASSERT_NE(empty.Text(), nullptr);
    EXPECT_TRUE(empty.IsEmpty());

    // The source holds a buffer with just a terminator, yet the copy gets none, so a copy's Text
    // may be null where the source's was not.
    const String copy(empty);

    EXPECT_EQ(copy.Text(), nullptr);
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(StringTest, CopyOwnsItsOwnBuffer) {
    String original("abc");
    const String copy(original);
    EXPECT_NE(copy.Text(), original.Text());

    original.Assign("xyz");

    EXPECT_EQ(copy.View(), "abc");
}

TEST(StringTest, CountedTextTakesOnlyTheFirstBytes) {
    const String prefix("abcdef", std::size_t{3});
    EXPECT_EQ(prefix.View(), "abc");
    EXPECT_EQ(prefix.Length(), 3u);
}

TEST(StringTest, AssignFromNullTextKeepsOldText) {
    String text("old");
    // Null is ignored here, whereas assigning an empty String, tested below, clears the target.
    text.Assign(static_cast<const char*>(nullptr));
    EXPECT_EQ(text.View(), "old");
}

TEST(StringTest, AssignCopiesTheText) {
    char source[] = "abc";
    String text("old");

    text.Assign(source);
    source[0] = 'x';

    EXPECT_EQ(text.View(), "abc");
}

TEST(StringTest, AssignFromItsOwnTailCopiesBeforeReleasing) {
    String text("a text long enough to be reused");
    // The argument points into the buffer being replaced, so releasing that buffer before copying
    // would read freed memory.
    text.Assign(text.Text() + 2);
    EXPECT_EQ(text.View(), "text long enough to be reused");
}

TEST(StringTest, AssignmentOfEmptyStringEmptiesTarget) {
    String text("old");
    text = String();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(text.Text(), nullptr);
}

TEST(StringTest, AssignmentCopiesTextAndSurvivesSelfAssignment) {
    String text("old");
    const String source("new");

    text = source;
    EXPECT_EQ(text.View(), "new");
    EXPECT_NE(text.Text(), source.Text());

    String& alias = text;
    // Both sides are one object, so the text must survive being its own source.
    text = alias;
    EXPECT_EQ(text.View(), "new");
}

TEST(StringTest, AdoptReplacesBufferWithBlock) {
    String text("old");
    char* block = malloced("new");

    text.Adopt(block);

    // Equal pointers show that the block itself was taken, not copied; the test therefore does not
    // free it.
    EXPECT_EQ(text.Text(), block);
}

TEST(StringTest, ComparesBytesAsUnsigned) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
        bool equal;
    };
    // 7F and 80 are 127 and 128 unsigned, but 80 would be -128 as a signed char and sort first. A
    // prefix sorts before the longer text, and null counts as equal to the empty text.
    const Case cases[] = {
        {"a", "b", true, false},
        {"b", "a", false, false},
        {"z", "\xC3", true, false},
        {"\xC3", "z", false, false},
        {"\x7F", "\x80", true, false},
        {"ab", "abc", true, false},
        {"abc", "ab", false, false},
        {"abc", "abc", false, true},
        {"", "a", true, false},
        {nullptr, "a", true, false},
        {nullptr, "", false, true},
    };
    for (const Case& c : cases) {
        // Only the left text can be null in these cases, and streaming a null char pointer is
        // undefined, so it is replaced here.
        SCOPED_TRACE(::testing::Message() << '"' << (c.a ? c.a : "(null)") << "\" vs \"" << c.b << '"');
        EXPECT_EQ(String::Less(c.a, c.b), c.less);
        EXPECT_EQ(String::Equals(c.a, c.b), c.equal);
    }
}

}  // namespace
