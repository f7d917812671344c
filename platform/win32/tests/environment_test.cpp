/*
 * Checks how GetEnvironmentVariableA and GetEnvironmentVariableW match names, count lengths and
 * report absence. The fixture sets a group of variables before each test, some differing only in
 * letter case, and the tests ask for them under the same or other spellings. A lookup that finds
 * nothing must return 0 and set ERROR_ENVVAR_NOT_FOUND, so the last error is cleared before the
 * calls whose error is checked.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "testing/scoped_environment.h"

namespace {

class EnvironmentTest : public testing::Test {
protected:
    void SetUp() override {
        // The differently cased variables are set first, so an exact match cannot win by order.
        environment_.set("WIN32_KT_Mixed", "mixed");
        environment_.set("WIN32_KT_Two", "other case");
        environment_.set("WIN32_KT_TWO", "exact");
        environment_.set("WIN32_KT_EMPTY", "");
        // Pairs with the empty WIN32_KT_Shadow: asking for that exact name must pass over the
        // empty value and give "shown".
        environment_.set("WIN32_KT_SHADOW", "shown");
        environment_.set("WIN32_KT_Shadow", "");
        // Five UTF-16 units but seven bytes in UTF-8, so a length counted in the wrong unit shows
        // up.
        environment_.set("WIN32_KT_Text", "Grüße");
    }

    ScopedEnvironment environment_;
};

TEST_F(EnvironmentTest, FindsNamesWithoutRegardToCase) {
    const struct {
        const char* why;
        const char* name;
        const char* value;  // null: absent
    } cases[] = {
        {"another case", "win32_kt_mixed", "mixed"},
        {"the exact case wins", "WIN32_KT_TWO", "exact"},
        {"the exact case of the other one wins too", "WIN32_KT_Two", "other case"},
        {"an empty value counts as absent", "WIN32_KT_EMPTY", nullptr},
        {"an empty exact match leaves the other case", "WIN32_KT_Shadow", "shown"},
        {"a missing name", "WIN32_KT_MISSING", nullptr},
        {"only a prefix of a name", "WIN32_KT_MIX", nullptr},
        {"a name with '='", "WIN32_KT_Mixed=mixed", nullptr},
        {"an empty name", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Filled beforehand so that a failed lookup can be seen to leave the buffer alone.
        char buffer[64] = "untouched";
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableA(c.name, buffer, sizeof buffer);
        if (!c.value) {
            EXPECT_EQ(length, 0u);
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
            EXPECT_STREQ(buffer, "untouched");
            continue;
        }
        EXPECT_EQ(length, std::string(c.value).size());
        EXPECT_STREQ(buffer, c.value);
    }
}

TEST_F(EnvironmentTest, AnswersTheSizeNeededWhenTheBufferIsShort) {
    // "mixed" has 5 characters and needs 6 with its NUL. Room for 6 answers 5, the length without
    // NUL; room for 5 answers 6, the size needed, and writes nothing.
    const struct {
        const char* why;
        DWORD room;
        DWORD answer;
        const char* buffer;
    } cases[] = {
        {"room for the terminator", 6, 5, "mixed"},
        {"no room for the terminator", 5, 6, "#########"},
        {"no buffer at all", 0, 6, "#########"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        char buffer[10] = "#########";
        EXPECT_EQ(GetEnvironmentVariableA("WIN32_KT_MIXED", c.room ? buffer : nullptr, c.room), c.answer);
        EXPECT_STREQ(buffer, c.buffer);
    }
}

TEST_F(EnvironmentTest, WideCallCountsUtf16Units) {
    char16_t buffer[8] = {};
    EXPECT_EQ(GetEnvironmentVariableW(u"win32_kt_text", buffer, 8), 5u);
    EXPECT_EQ(std::u16string(buffer), u"Grüße");
    // Five units fit the text but not its NUL, so the answer is the size needed, 6.
    EXPECT_EQ(GetEnvironmentVariableW(u"WIN32_KT_TEXT", buffer, 5), 6u);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetEnvironmentVariableW(u"WIN32_KT_EMPTY", buffer, 8), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
}

}  // namespace
