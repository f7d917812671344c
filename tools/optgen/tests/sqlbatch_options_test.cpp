/*
 * Builds OPTIONS_SERVER objects from command lines, as one string or as argv, and compares the
 * members they fill. The constructor does the parsing, so the tests then just read the members,
 * last_error() and files().
 */
#include "options_server.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Switch names match in any letter case and start with either a dash or a slash; the words in
// arguments keep their spelling.
TEST(SqlbatchOptions, ReadsEachSwitchIntoItsMember) {
    const OPTIONS_SERVER opt("-dsn:db -UID=me /Pwd:secret -echo -Sep:# x.txt");
    EXPECT_FALSE(opt.has_error);
    EXPECT_EQ(opt.dsn_key, "db");
    EXPECT_EQ(opt.uid_key, "me");
    EXPECT_EQ(opt.pwd_key, "secret");
    EXPECT_TRUE(opt.echo_key);
    EXPECT_FALSE(opt.help_key);
    EXPECT_EQ(opt.separator_key, '#');
    EXPECT_EQ(opt.script_key, std::nullopt);
    EXPECT_EQ(opt.file_list, Words{"x.txt"});
    EXPECT_EQ(opt.arguments, (Words{"-dsn:db", "-UID=me", "/Pwd:secret", "-echo", "-Sep:#", "x.txt"}));
    EXPECT_EQ(opt.last_error(), std::nullopt);
}

TEST(SqlbatchOptions, RecordsBadValuesAndUnknownSwitches) {
    // A bad value voids its own switch, so the separator becomes a NUL while -DSN:x beside it is
    // still read. An unknown switch instead leaves the others at their initial values, here ';'
    // and no source. Repeating a value is harmless, but two different ones void the switch.
    const struct {
        const char* command_line;
        std::optional<std::string> dsn;
        char separator;
        std::optional<ARG_ERROR> error;
    } cases[] = {
        {"-DSN:a -DSN:b", std::nullopt, ';', ARG_ERROR(4, "DSN", ARG_ERROR::once_str, 0)},
        {"-DSN:a -DSN:a", "a", ';', std::nullopt},
        {"-Sep:GO", std::nullopt, '\0', ARG_ERROR(3, "GO", ARG_ERROR::once_str, 1)},
        {"-Sep:;", std::nullopt, '\0', ARG_ERROR(4, "Sep", ARG_ERROR::once_str, 0)},
        {"-Sep:", std::nullopt, '\0', ARG_ERROR(3, "", ARG_ERROR::once_str, 1)},
        {"-DSN:x -q", std::nullopt, ';', ARG_ERROR(1, "q", ARG_ERROR::simple, 0)},
        {"-DSN:x -q:1 -r", std::nullopt, ';', ARG_ERROR(1, "q", ARG_ERROR::list, 0)},
        {"-Sep:GO -DSN:x", "x", '\0', ARG_ERROR(3, "GO", ARG_ERROR::once_str, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command_line);
        const OPTIONS_SERVER opt(c.command_line);
        EXPECT_EQ(opt.has_error, c.error.has_value());
        EXPECT_EQ(opt.last_error(), c.error);
        EXPECT_EQ(opt.dsn_key, c.dsn);
        EXPECT_EQ(opt.separator_key, c.separator);
    }
    // The temporary lives to the end of the full expression, so its error can be read through it.
    EXPECT_EQ(OPTIONS_SERVER("-DSN:a -DSN:b").last_error()->out(), "Invalid number of values in option \"DSN\"");
    EXPECT_EQ(OPTIONS_SERVER("-Sep:GO").last_error()->out(), "Invalid parameter #1 in option \"GO\"");
}

TEST(SqlbatchOptions, ReadsTheWordsAfterTheProgramName) {
    const char* const argv[] = {"sqlbatch", "-help", "-Echo"};
    const OPTIONS_SERVER opt(3, argv);
    // The program name in argv[0] is not taken as an argument, and without plain words file_list
    // is unset, not empty.
    EXPECT_TRUE(opt.help_key);
    EXPECT_TRUE(opt.echo_key);
    EXPECT_EQ(opt.file_list, std::nullopt);
    EXPECT_EQ(opt.arguments, (Words{"-help", "-Echo"}));
}

TEST(SqlbatchOptions, ExpandsScriptPatternsKeepingTheirFolder) {
    TempFolder folder;
    folder.write("a.sql", "");
    folder.write("b.sql", "");
    const std::string dir = folder.path("");
    // The patterns are appended straight to dir, so it must end with a slash. The comma continues
    // the switch, which makes /p/c.sql a value despite its leading slash.
    OPTIONS_SERVER opt("\"/Script:" + dir + "*.sql\",/p/c.sql " + dir + "*.sql");
    EXPECT_FALSE(opt.has_error);
    EXPECT_EQ(opt.script_key, (Words{dir + "a.sql", dir + "b.sql", "/p/c.sql"}));
    // Plain words stay unexpanded until files() is called, which here gives the names without
    // their folder.
    EXPECT_EQ(opt.file_list, Words{dir + "*.sql"});
    EXPECT_EQ(opt.files(true, false, false, false, false), (Words{"a.sql", "b.sql"}));
}

}  // namespace
