/*
 * Checks which text LoadStringW finds for an id, which language it comes from and how it is fitted
 * into the caller's buffer. The language follows the locale variables, so each test sets all three
 * through use_locale() before loading, and the result does not depend on the machine's own
 * settings. The expected texts must match the string tables built into the test program.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testing/scoped_environment.h"

namespace {

// The text LoadStringW gives with plenty of room; nullopt when it answers 0.
std::optional<std::u16string> load_string(HINSTANCE module, UINT id) {
    // The buffer starts full of '#', so the terminators checked below can only have been written
    // by LoadStringW.
    std::vector<char16_t> buffer(256, u'#');
    const int length = LoadStringW(module, id, buffer.data(), static_cast<int>(buffer.size()));
    if (length == 0) {
        EXPECT_EQ(buffer[0], u'\0');
        return std::nullopt;
    }
    EXPECT_EQ(buffer[length], u'\0');
    return std::u16string(buffer.data(), length);
}

class StringTableTest : public testing::Test {
protected:
    // A null pointer stands for an unset variable, which the cases keep apart from one set to an
    // empty string.
    void use_locale(const char* lc_all, const char* lc_messages, const char* lang) {
        environment_.set("LC_ALL", lc_all);
        environment_.set("LC_MESSAGES", lc_messages);
        environment_.set("LANG", lang);
    }

    ScopedEnvironment environment_;
};

TEST_F(StringTableTest, ChoosesGermanByTheFirstSetLocaleVariable) {
    // LC_ALL goes before LC_MESSAGES and that before LANG. An empty value passes the choice on to
    // the next variable, but \"C\" counts as set and gives English even when the others ask for
    // German.
    const struct {
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        const char16_t* text;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", u"Überprüfungsfehler"},
        {nullptr, nullptr, "en_US.UTF-8", u"Validation Error"},
        {nullptr, nullptr, nullptr, u"Validation Error"},
        {nullptr, nullptr, "C", u"Validation Error"},
        {"de_CH.UTF-8", nullptr, nullptr, u"Überprüfungsfehler"},
        {"C", "de_DE.UTF-8", "de_DE.UTF-8", u"Validation Error"},
        {"", "de_AT.UTF-8", "en_US.UTF-8", u"Überprüfungsfehler"},
        {nullptr, "en_GB.UTF-8", "de_DE.UTF-8", u"Validation Error"},
        {nullptr, "", "de", u"Überprüfungsfehler"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "LC_ALL=" << (c.lc_all ? c.lc_all : "(unset)")
                                        << " LC_MESSAGES=" << (c.lc_messages ? c.lc_messages : "(unset)")
                                        << " LANG=" << (c.lang ? c.lang : "(unset)"));
        use_locale(c.lc_all, c.lc_messages, c.lang);
        EXPECT_EQ(load_string(nullptr, 2), c.text);
    }
}

TEST_F(StringTableTest, FindsEachStringInItsBlock) {
    // A block holds 16 ids: 15 is the last place of the first, 17 is in the second and 40 / 16 = 2
    // is the third. The fallback to English works on whole blocks, so German lacks string 4
    // although English has it. Cut to 16 bits, 0x100001 would be 1 and find \"&Window\".
    const struct {
        const char* why;
        const char* lang;
        UINT id;
        const char16_t* text;  // null: missing
    } cases[] = {
        {"first block", "en_US.UTF-8", 1, u"&Window"},
        {"escapes of the text form", "en_US.UTF-8", 4, u"Two\nlines\twith a tab and a \\ backslash"},
        {"characters beyond 16 bits", "en_US.UTF-8", 5, u"Note \U0001D11E"},
        {"last place of a block", "en_US.UTF-8", 15, u"Last of the first block"},
        {"an empty place", "en_US.UTF-8", 0, nullptr},
        {"first place of the next block", "en_US.UTF-8", 16, nullptr},
        {"second block", "en_US.UTF-8", 17, u"Second block"},
        {"third block", "en_US.UTF-8", 40, u"Only in English"},
        {"a block that is missing", "en_US.UTF-8", 99, nullptr},
        {"an id beyond 16 bits is no alias of a small one", "en_US.UTF-8", 0x100001, nullptr},
        {"German first block", "de_DE.UTF-8", 1, u"&Fenster"},
        {"German second block", "de_DE.UTF-8", 17, u"Zweiter Block"},
        {"a block missing in German falls back to English", "de_DE.UTF-8", 40, u"Only in English"},
        {"a string missing from the German block is missing", "de_DE.UTF-8", 4, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        use_locale(nullptr, nullptr, c.lang);
        const auto text = load_string(nullptr, c.id);
        if (!c.text) {
            EXPECT_EQ(text, std::nullopt);
            continue;
        }
        EXPECT_EQ(text, c.text);
    }
    // The locale is still German from the last case above. The program's own module handle must
    // find the same table as null does.
    EXPECT_EQ(load_string(GetModuleHandleW(nullptr), 17), u"Zweiter Block");
}

TEST_F(StringTableTest, CutsTheStringToTheBuffer) {
    use_locale(nullptr, nullptr, "en_US.UTF-8");
    const std::u16string full = u"Validation Error";
    const struct {
        int room;
        int answer;
    } cases[] = {{17, 16}, {100, 16}, {16, 15}, {2, 1}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        std::u16string buffer(100, u'#');
        EXPECT_EQ(LoadStringW(nullptr, 2, buffer.data(), c.room), c.answer);
        // Two places past the text are compared: the terminator and the first untouched '#'. Room
        // for 2 gives \"V\", the terminator and '#'.
        EXPECT_EQ(buffer.substr(0, c.answer + 2), full.substr(0, c.answer) + u'\0' + u'#');
    }
    EXPECT_EQ(LoadStringW(nullptr, 2, nullptr, 100), 0);
    std::u16string buffer(8, u'#');
    EXPECT_EQ(LoadStringW(nullptr, 2, buffer.data(), -1), 0);
    EXPECT_EQ(buffer, std::u16string(8, u'#'));
}

TEST_F(StringTableTest, ZeroRoomGivesTheStringInPlace) {
    use_locale(nullptr, nullptr, "de_DE.UTF-8");
    LPCWSTR text = nullptr;
    // With a size of 0 the buffer argument is the address of a pointer, which is set to the stored
    // text. Its length comes from the answer, not from a terminator.
    EXPECT_EQ(LoadStringW(nullptr, 2, reinterpret_cast<LPWSTR>(&text), 0), 18);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string_view(text, 18), u"Überprüfungsfehler");
    LPCWSTR missing = nullptr;
    EXPECT_EQ(LoadStringW(nullptr, 99, reinterpret_cast<LPWSTR>(&missing), 0), 0);
    EXPECT_EQ(missing, nullptr);
}

}  // namespace
