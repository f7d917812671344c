/*
 * Tests how command line text becomes words, and how words become switches, values and files. The
 * larger tests run tables of cases, each on a fresh ADVANCED_ARGUMENTS. The last test starts a
 * separate probe program, because the words have to come from the command line of a real process.
 * In the expectations nullopt means that nothing of the kind was given, which is not the same as
 * an empty list.
 */
#include "args/advanced_arguments.h"
#include "args/advanced_string.h"

#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// The word naming a response file.
std::string at(const std::string& name) {
    std::string word(1, '@');
    word += name;
    return word;
}

ADVANCED_ARGUMENTS made_from(const Words& words) {
    ADVANCED_ARGUMENTS args;
    args.make_from_array(words);
    return args;
}

// A quote opens or closes a stretch where blanks do not split, and is dropped; a pair with nothing
// inside still makes an empty word. A backslash is special only before a quote or another
// backslash: in a\\"b c" the two become one, so the quote after them opens and a\b c is one word.
// An unclosed quote runs to the end of the text.
TEST(ParseString, SplitsAtBlanksOutsideQuotes) {
    const struct {
        std::string text;
        Words words;
    } cases[] = {
        {R"(ab"c d"e)", {"abc de"}},
        {R"("" x)", {"", "x"}},
        {"a b  \t", {"a", "b"}},
        {"  a", {"a"}},
        {"", {}},
        {R"(a\"b c)", {"a\"b", "c"}},
        {R"("a\" b")", {"a\" b"}},
        {R"(a\\b)", {"a\\b"}},
        {R"(a\\"b c")", {"a\\b c"}},
        {R"(a\x)", {"a\\x"}},
        {R"(a\)", {"a\\"}},
        {"-Script:\"a b\",c", {"-Script:a b,c"}},
        {"\"open", {"open"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ADVANCED_ARGUMENTS::parse_string(c.text), c.words) << c.text;
}

TEST(AdvancedString, FindsSignsOutsideQuotesAndSplitsTokens) {
    EXPECT_EQ(ADVANCED_STRING::sign_index("-D=a:b", ':', 2), 5);
    // The search starts at 2, past the switch prefix. The colon at 4 is inside quotes, so the
    // answer is the one at 7.
    EXPECT_EQ(ADVANCED_STRING::sign_index(R"(-a":"b:c)", ':', 2), 7);
    EXPECT_EQ(ADVANCED_STRING::sign_index("-ab", ':', 2), 0);
    EXPECT_EQ(ADVANCED_STRING::chars_index("a.b/c", "/\\", 1), 4);
    EXPECT_EQ(ADVANCED_STRING::chars_index("a.b/c", "/\\", 5), 0);
    EXPECT_EQ(ADVANCED_STRING::to_tokens("a,,b;", ",;"), (Words{"a", "b"}));
    EXPECT_EQ(ADVANCED_STRING::to_tokens(";", ",;"), Words{});
    EXPECT_EQ(ADVANCED_STRING::to_tokens("", ",;"), Words{});
}

TEST(AdvancedArguments, NoWordsGiveVoidAnswers) {
    auto args = made_from({});
    EXPECT_TRUE(args.arguments().empty());
    EXPECT_EQ(args.files(), std::nullopt);
    EXPECT_EQ(args.simple_switches(), std::nullopt);
    EXPECT_EQ(args.list_switches(), std::nullopt);
    EXPECT_EQ(args.list_switch_values("x"), std::nullopt);
    EXPECT_EQ(args.value_delimiters(), ",;");
}

// A colon or an equals sign makes a list switch, and the colon wins: -D=a:b is the switch D=a with
// the value b. -Sep: gives one empty value, but -Sep:; an empty list. A further slash before the
// sign makes the word a file, as in /p/x=1, while one after it belongs to the value.
TEST(AdvancedArguments, TellsSwitchesValuesAndFiles) {
    const struct {
        const char* label;
        Words words;
        std::optional<Words> simple;
        std::optional<Words> list;
        std::string wanted;
        std::optional<Words> values;
        std::optional<Words> files;
        int error_code;
    } cases[] = {
        {"quoted value with blank", {"-Script:a b,c"}, std::nullopt, Words{"Script"}, "script", Words{"a b", "c"},
         std::nullopt, 0},
        {"empty pieces", {"-Script:a,,b;"}, std::nullopt, Words{"Script"}, "Script", Words{"a", "b"}, std::nullopt, 0},
        {"colon wins over equals", {"-D=a:b"}, std::nullopt, Words{"D=a"}, "D=a", Words{"b"}, std::nullopt, 0},
        {"equals alone", {"/x=1"}, std::nullopt, Words{"x"}, "X", Words{"1"}, std::nullopt, 0},
        {"empty value", {"-Sep:"}, std::nullopt, Words{"Sep"}, "sep", Words{""}, std::nullopt, 0},
        {"only delimiters", {"-Sep:;"}, std::nullopt, Words{"Sep"}, "Sep", Words{}, std::nullopt, 0},
        {"repeated switch", {"-S:a", "-s:b,c"}, std::nullopt, Words{"S", "s"}, "s", Words{"a", "b", "c"},
         std::nullopt, 0},
        {"simple and files", {"-x", "a.txt", "/X"}, Words{"x", "X"}, std::nullopt, "x", std::nullopt,
         Words{"a.txt"}, 0},
        {"lone prefixes", {"-", "/", "f"}, std::nullopt, std::nullopt, "", std::nullopt, Words{"f"}, 2},
        {"empty name", {"-:x", "-=y"}, std::nullopt, std::nullopt, "", std::nullopt, std::nullopt, 3},
        {"absolute path", {"/p/a.opt", "/Script:/p/a.sql"}, std::nullopt, Words{"Script"}, "script",
         Words{"/p/a.sql"}, Words{"/p/a.opt"}, 0},
        {"path with folder before equals", {"/p/x=1"}, std::nullopt, std::nullopt, "", std::nullopt, Words{"/p/x=1"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto args = made_from(c.words);
        EXPECT_EQ(args.simple_switches(), c.simple);
        EXPECT_EQ(args.list_switches(), c.list);
        // A repeated switch has its values joined in order, whatever the case of its name: -S:a
        // and -s:b,c give a, b, c.
        EXPECT_EQ(args.list_switch_values(c.wanted), c.values);
        EXPECT_EQ(args.files(), c.files);
        EXPECT_EQ(args.last_error_code(), c.error_code);
    }
}

TEST(AdvancedArguments, ComparesSwitchNamesWithoutCaseUnlessAsked) {
    auto args = made_from({"-x", "-S:a"});
    EXPECT_TRUE(args.has_simple_switch("X"));
    EXPECT_EQ(args.list_switch_values("s"), Words{"a"});
    // The setting works on words already taken in: without another make_from_array, X no longer
    // finds x and s no longer finds S.
    args.case_sensitive(true);
    EXPECT_FALSE(args.has_simple_switch("X"));
    EXPECT_TRUE(args.has_simple_switch("x"));
    EXPECT_EQ(args.list_switch_values("s"), std::nullopt);
    std::string word = "aZ-ä";
    EXPECT_EQ(args.to_valid_case(word), "aZ-ä");
    args.case_sensitive(false);
    // Without case, a is raised to A, but the bytes of ä stay as they are.
    EXPECT_EQ(args.to_valid_case(word), "AZ-ä");
}

TEST(AdvancedArguments, ReplacesResponseFilesByTheirWords) {
    TempFolder folder;
    folder.write("r", "-a\r\nb c\n");
    folder.write("nested", "@r x");
    // Words read from a response file are not expanded again, so @r from nested stays a plain
    // word. A response file that cannot be read adds nothing and sets code 1, and the words around
    // it stay.
    const struct {
        const char* label;
        Words words;
        Words arguments;
        int error_code;
    } cases[] = {
        {"two lines", {"first", at(folder.path("r")), "last"}, {"first", "-a", "b", "c", "last"}, 0},
        {"not expanded twice", {at(folder.path("nested"))}, {"@r", "x"}, 0},
        {"at sign alone", {"@", "x"}, {"x"}, 1},
        {"missing file", {at(folder.path("missing"))}, {}, 1},
        {"folder", {at(folder.path(""))}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto args = made_from(c.words);
        EXPECT_EQ(args.arguments(), c.arguments);
        EXPECT_EQ(args.last_error_code(), c.error_code);
    }
    ADVANCED_ARGUMENTS from_text;
    from_text.make_from_string("-nologo " + at(folder.path("r")));
    EXPECT_EQ(from_text.arguments(), (Words{"-nologo", "-a", "b", "c"}));
}

TEST(AdvancedArguments, UnreadableResponseFileAddsNothing) {
    // Permission bits do not stop root from reading, so as root the failure expected below would
    // not happen.
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    TempFolder folder;
    folder.write("r", "-a", 0);
    const auto args = made_from({at(folder.path("r")), "b"});
    EXPECT_EQ(args.arguments(), Words{"b"});
    EXPECT_EQ(args.last_error_code(), 1);
}

TEST(AdvancedArguments, ExpandsFileWordsUnderTheirOptions) {
    TempFolder folder;
    folder.write("a.txt", "");
    folder.write("b.txt", "");
    folder.write("c.e", "");
    const std::string dir = folder.path("");
    auto args = made_from({dir + "/*.txt", dir + "/c.e", dir + "/none.e", "-x"});
    EXPECT_EQ(args.files(), (Words{dir + "/*.txt", dir + "/c.e", dir + "/none.e"}));
    args.wildcards(true);
    // The pattern gives its matches in sorted order without their folder, while words without
    // wildcards keep their full path, even none.e, which does not exist.
    EXPECT_EQ(args.files(), (Words{"a.txt", "b.txt", dir + "/c.e", dir + "/none.e"}));
    args.set_name_with_directory(true);
    args.file_access(true);
    // With file_access on, none.e is dropped.
    EXPECT_EQ(args.files(), (Words{dir + "/a.txt", dir + "/b.txt", dir + "/c.e"}));
    // The word kept stays, though no such file was written: expand_files replaces patterns and
    // leaves other words alone. A pattern without matches gives nothing, so the next call returns
    // nullopt and not an empty list.
    EXPECT_EQ(args.expand_files(Words{dir + "/*.e", "kept"}), (Words{dir + "/c.e", "kept"}));
    EXPECT_EQ(args.expand_files(Words{dir + "/*.none"}), std::nullopt);
    args.wildcards(false);
    EXPECT_EQ(args.expand_files(Words{dir + "/*.e"}), Words{dir + "/*.e"});
}

}  // namespace

namespace {

// The words the probe made from its own command line.
Words probe_words(const std::string& program, const Words& arguments, const std::string& folder) {
    const ProgramRun run = run_program(program, arguments, folder);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    Words words;
    for (std::size_t start = 0; start < run.output.size();) {
        // A NUL has to follow each word, the last one too, for start to end up at the size. No
        // argument can contain a NUL, so blanks and empty words survive: a, NUL, NUL, c, NUL is a,
        // an empty word and c.
        const std::size_t end = run.output.find('\0', start);
        words.push_back(run.output.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

TEST(ProcessCommandLine, GivesTheWordsAfterTheProgramName) {
    TempFolder folder;
    folder.write("resp", "-a\nb c\n");
    // A program path with a blank is quoted on the command line and skipped whole.
    std::filesystem::create_symlink(qn::testing::build_path(ARGUMENTS_PROBE), folder.path("my probe"));
    const struct {
        const char* why;
        Words arguments;
        Words words;
    } cases[] = {
        {"none", {}, {}},
        {"blanks and empty words stay in their words", {"a b", "", "c"}, {"a b", "", "c"}},
        {"quotes inside a word", {"-s:say \"hi\"", "x"}, {"-s:say \"hi\"", "x"}},
        {"a response file", {at("resp"), "d"}, {"-a", "b", "c", "d"}},
        {"two backslashes are one, as in a response file", {R"(a\\b)", R"(c\d)"}, {R"(a\b)", R"(c\d)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // resp is named without a path, so the probe has to run in the folder that holds it. The
        // second run, by the path with a blank, must give the same words.
        EXPECT_EQ(probe_words(qn::testing::build_path(ARGUMENTS_PROBE), c.arguments, folder.path("")), c.words);
        EXPECT_EQ(probe_words(folder.path("my probe"), c.arguments, folder.path("")), c.words);
    }
}

}  // namespace
