/*
 * Checks which language version of an embedded resource is found for a requested language and a
 * user locale. Each case sets LANG, looks the resource up through the wide calls and compares its
 * bytes with the fixture file it should have come from. Requests with a language are repeated
 * through the ANSI call, which must return the same handle. Type names are written in varying case
 * throughout, as matching must ignore it.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "resource_fixtures.h"
#include "testing/scoped_environment.h"

namespace {

constexpr WORD english = MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT);
constexpr WORD german = MAKELANGID(LANG_GERMAN, SUBLANG_DEFAULT);
// MAKELANGID puts the sublanguage above the low ten bits: primary 0x07 and sublanguage 0x02 give
// 0x0807. No HELP resource has this exact language.
constexpr WORD swiss_german = MAKELANGID(LANG_GERMAN, 0x02);
constexpr WORD french = MAKELANGID(0x0C, SUBLANG_DEFAULT);
constexpr WORD neutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
constexpr WORD user_default = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);
// Asks FindResourceW, which names no language.
constexpr int no_language = -1;

// HELP 1 is embedded in English and German, HELP 2 only as neutral, HELP 3 only in French.
TEST(FindResourceEx, TakesTheLanguageThatAnswersBest) {
    const struct {
        const char* why;
        const char* lang;
        // An int rather than a WORD, so that -1 for no_language cannot collide with a language
        // identifier.
        int requested;
        WORD id;
        const char* fixture;  // null: not found
    } cases[] = {
        {"the user's language, English", "en_US.UTF-8", neutral, 1, "help.en.txt"},
        {"the user's language, German", "de_DE.UTF-8", neutral, 1, "help.de.txt"},
        {"FindResourceW follows the user", "de_DE.UTF-8", no_language, 1, "help.de.txt"},
        {"a neutral primary language follows the user", "de_DE.UTF-8", user_default, 1, "help.de.txt"},
        {"a specific language before the user's", "de_DE.UTF-8", english, 1, "help.en.txt"},
        {"the same primary language", "en_US.UTF-8", swiss_german, 1, "help.de.txt"},
        {"a specific language that is missing", "en_US.UTF-8", french, 1, nullptr},
        {"neutral answers a specific request", "en_US.UTF-8", german, 2, "help.neutral.txt"},
        {"neutral when the user's language is missing", "de_DE.UTF-8", neutral, 2, "help.neutral.txt"},
        {"any language as the last resort", "en_US.UTF-8", no_language, 3, "help.fr.txt"},
        {"but never for a specific request", "en_US.UTF-8", german, 3, nullptr},
    };
    ScopedEnvironment environment;
    // LC_ALL and LC_MESSAGES take precedence over LANG, so a value from the surrounding shell
    // would override the case's locale.
    environment.set("LC_ALL", nullptr);
    environment.set("LC_MESSAGES", nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        environment.set("LANG", c.lang);
        const HRSRC found =
            c.requested == no_language
                ? FindResourceW(nullptr, MAKEINTRESOURCEW(c.id), u"help")
                : FindResourceExW(nullptr, u"Help", MAKEINTRESOURCEW(c.id), static_cast<WORD>(c.requested));
        if (c.requested != no_language) {
            // Handles are compared, not just contents: both calls must arrive at the same resource
            // entry.
            EXPECT_EQ(FindResourceExA(nullptr, "HELP", MAKEINTRESOURCEA(c.id), static_cast<WORD>(c.requested)), found);
        }
        if (!c.fixture) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        // Stops the test here, since reading the bytes needs a found resource.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(resource_bytes(nullptr, found), fixture_bytes(c.fixture));
    }
}

// A custom type name is matched without regard to case, by the wide and the ANSI call alike.
TEST(FindResource, TypeVlf1FindsVLF1) {
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), u"vlf1");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(resource_bytes(nullptr, found), fixture_bytes("demo.vlf"));
    EXPECT_EQ(FindResourceExA(nullptr, "Vlf1", MAKEINTRESOURCEA(1), neutral), found);
}

}  // namespace
