/*
 * Feeds option descriptions, given as lists of lines, to CMD_LINE_BULDER and compares what comes
 * back: the result of scan, the reports a RecordingReporter has gathered and the text each
 * argument prints through out(). The table tests go through parse(), which builds a new reporter
 * and parser for each case, so no case sees names left by another. The last test keeps one parser
 * over three scans, because it is about names carried from one description to the next. Each table
 * row has a label or word that SCOPED_TRACE adds to a failure.
 */
#include "optgen/cmd_line_bulder.h"

#include "recording_reporter.h"

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Holds what one scan left behind as plain strings, so that it outlives the reporter and the
// parser, which are local to parse().
struct Parsed {
    bool ok;
    Texts reports;
    Texts definitions;
};

// Gives the form in which reports show a reserved word: "RESULT" becomes "result". The cast to
// unsigned char is needed because std::tolower is undefined for negative values other than EOF,
// and a plain char may be negative.
std::string lower_case(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The reporter is declared before the parser built on it, so it is destroyed after it. The
// definitions are gathered whether or not the scan succeeded, which lets the failure tests check
// what was kept up to the error.
Parsed parse(const Texts& lines) {
    RecordingReporter reporter;
    CMD_LINE_BULDER clb(reporter);
    const bool ok = clb.scan(lines);
    Texts definitions;
    for (const auto& d : clb.arguments()) definitions.push_back(d.out());
    return {ok, reporter.reports, definitions};
}

TEST(DescriptionParser, ReadsEntriesIntoDefinitionsSortedByVariable) {
    // The printed form is normalised: kinds and types come out in capitals, variables in small
    // letters and brackets with blanks inside. Integers convert as far as their digits go, so x
    // gives 0 and -7y gives -7, and both ends of the 32-bit range are accepted. The initial reals
    // 2.5 and 100 pass although the allowed list holds just 1.
    const struct {
        const char* label;
        Texts lines;
        // Ordered by variable and not by entry: z is described before Y, yet y is expected first.
        // Switch options do not show here, so the two case_sensitive entries print without them.
        Texts definitions;
    } cases[] = {
        {"character with initial value",
         {"arguments", "sep : once_switch [ character ] \"Sep\" = (';')"},
         {"sep : ONCE_SWITCH [ CHARACTER ] \"Sep\" = (';')"}},
        {"closing parentheses ending their lines",
         {"arguments", "a : once_switch [character] \"A\" = ('x')", "b : once_switch [character] \"B\" = ('y')"},
         {"a : ONCE_SWITCH [ CHARACTER ] \"A\" = ('x')", "b : ONCE_SWITCH [ CHARACTER ] \"B\" = ('y')"}},
        {"closing quotes ending their lines",
         {"arguments", "z : simple_switch \"z\"", "Y : Simple_Switch \"y\""},
         {"y : SIMPLE_SWITCH \"y\"", "z : SIMPLE_SWITCH \"z\""}},
        {"integers convert like strtol", {"arguments", "n : list_switch [integer] \"N\" {1, x, -7y, 2147483647, -2147483648}"},
         {"n : LIST_SWITCH [ INTEGER ] \"N\" { 1, 0, -7, 2147483647, -2147483648 }"}},
        {"real initial values are not checked",
         {"arguments", "r : list_switch [real] \"R\" {1} = (2.5, 100, 0.000012345678)"},
         {"r : LIST_SWITCH [ REAL ] \"R\" { 1 } = (2.5, 100, 1.2345678e-05)"}},
        {"values over several lines", {"arguments", "s : list_switch [string] \"S\" {\"a\",", "   \"b\"} = (\"b\")"},
         {"s : LIST_SWITCH [ STRING ] \"S\" { \"a\", \"b\" } = (\"b\")"}},
        {"escaped quote in a name", {"arguments", "q : simple_switch \"a%\"b\""}, {"q : SIMPLE_SWITCH \"a%\"b\""}},
        {"same name with case on both", {"arguments", "a : simple_switch \"DSN\" <case_sensitive>",
                                         "b : simple_switch \"dsn\" <case_sensitive>"},
         {"a : SIMPLE_SWITCH \"DSN\"", "b : SIMPLE_SWITCH \"dsn\""}},
        {"options section only", {"options case_sensitive"}, {}},
        {"empty lines between entries", {"", "arguments", "", "  ", "a : simple_switch \"a\"", ""},
         {"a : SIMPLE_SWITCH \"a\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto parsed = parse(c.lines);
        EXPECT_TRUE(parsed.ok);
        // An empty list is required as well as success, so a report made by a scan that still
        // returns true fails the case.
        EXPECT_EQ(parsed.reports, Texts{});
        EXPECT_EQ(parsed.definitions, c.definitions);
    }
}

// A scan stops at its first error but does not undo what it had already taken in. Positions count
// from 1 and point to where the expected text was looked for: in the line with no colon, the a is
// column 1, the blank column 2, and OG2 names column 3. After a rejected value the column lies
// just past it, as with bc in columns 39 and 40, reported at 41.
TEST(DescriptionParser, ReportsTheFirstErrorWithItsParametersAndKeepsWhatWasRead) {
    const struct {
        const char* label;
        Texts lines;
        Texts reports;
        // How much of the failing entry survives depends on how far it was read. A once switch
        // without a type is kept with its name, a rejected value leaves the values before it, and
        // an error before the name, such as a bad type, leaves nothing of the entry.
        Texts definitions;
    } cases[] = {
        {"no lines", {}, {"OG11()"}, {}},
        {"empty lines only", {"", ""}, {"OG11()"}, {}},
        {"wrong first word", {"argumentz x"}, {"OG2(options, 10, 1)", "OG2(arguments, 10, 1)"}, {}},
        {"wrong option", {"options wild arguments"}, {"OG2(expand_wildcards, case_sensitive, arguments, 13, 1)"}, {}},
        {"reserved arg", {"arguments", "arg : simple_switch \"x\""}, {"OG8(arg, 2)"}, {}},
        {"reserved files", {"arguments", "Files : simple_switch \"x\""}, {"OG8(files, 2)"}, {}},
        {"reserved file_list", {"", "arguments", "", "file_list : simple_switch \"x\""}, {"OG8(file_list, 4)"}, {}},
        {"leading digit", {"arguments", "1a : simple_switch \"x\""}, {"OG3(1a)"}, {}},
        {"trailing underscore", {"arguments", "a_ : simple_switch \"x\""}, {"OG3(a_)"}, {}},
        {"no variable", {"arguments", ": simple_switch \"x\""}, {"OG12(1, 2)"}, {}},
        {"no colon", {"arguments", "a simple_switch \"x\""}, {"OG2(:, 3, 2)"}, {}},
        {"unknown kind", {"arguments", "a : double_switch \"x\""}, {"OG4(double_switch, a)"}, {}},
        {"type on a simple switch", {"arguments", "a : simple_switch [string] \"x\""},
         {"OG7(string, SIMPLE_SWITCH Empty, a)"}, {}},
        {"unknown type", {"arguments", "a : once_switch [text] \"x\""}, {"OG7(text, ONCE_SWITCH Empty, a)"}, {}},
        {"once switch without type", {"arguments", "a : once_switch \"x\""}, {"OG7(, ONCE_SWITCH \"x\", a)"},
         {"a : ONCE_SWITCH \"x\""}},
        {"no quote after type", {"arguments", "a : once_switch [string] x"}, {"OG2(\", 26, 2)"}, {}},
        {"no quote or bracket", {"arguments", "a : once_switch x"}, {"OG2(\" or [, 17, 2)"}, {}},
        {"unterminated name", {"arguments", "a : simple_switch \"x"}, {"OG2(\", 21, 2)"}, {}},
        {"empty name", {"arguments", "a : simple_switch \"\""}, {"OG2(\", 21, 2)"}, {}},
        {"variable twice", {"arguments", "a : simple_switch \"x\"", "a : simple_switch \"y\""}, {"OG5(a)"},
         {"a : SIMPLE_SWITCH \"x\""}},
        {"switch twice without case", {"arguments", "dsn : once_switch [string] \"DSN\"",
                                       "dsn2 : once_switch [string] \"dsn\" <case_sensitive>"},
         {"OG6(dsn)"}, {"dsn : ONCE_SWITCH [ STRING ] \"DSN\""}},
        {"allowed value rejected", {"arguments", "n : list_switch [character] \"N\" {'a', bc}"}, {"OG9(41, 2, bc)"},
         {"n : LIST_SWITCH [ CHARACTER ] \"N\" { 'a' }"}},
        {"initial value not allowed", {"arguments", "c : once_switch [character] \"C\" {'a'} = ('b')"},
         {"OG10(45, 2, 'b')"}, {"c : ONCE_SWITCH [ CHARACTER ] \"C\" { 'a' }"}},
        {"second initial value of a once switch", {"arguments", "c : once_switch [string] \"C\" = (\"a\", \"b\")"},
         {"OG10(41, 2, \"b\")"}, {"c : ONCE_SWITCH [ STRING ] \"C\" = (\"a\")"}},
        {"no parenthesis", {"arguments", "c : once_switch [string] \"C\" = \"a\""}, {"OG2((, 32, 2)"},
         {"c : ONCE_SWITCH [ STRING ] \"C\""}},
        {"file option on a string", {"arguments", "s : once_switch [string] \"S\" <expand_wildcards>"},
         {"OG13(47, 2, expand_wildcards, s, ONCE_SWITCH [ STRING ])"}, {"s : ONCE_SWITCH [ STRING ] \"S\""}},
        {"option words keep their case", {"arguments", "f : once_switch [file] \"F\" <Case_Sensitive>"},
         {"OG13(43, 2, Case_Sensitive, f, ONCE_SWITCH [ FILE ])"}, {"f : ONCE_SWITCH [ FILE ] \"F\""}},
        {"bracket directly after parenthesis", {"arguments", "c : once_switch [character] \"C\" = ('x')<case_sensitive>"},
         {"OG3(case_sensitive>)"}, {"c : ONCE_SWITCH [ CHARACTER ] \"C\" = ('x')"}},
        {"unclosed values", {"arguments", "a : list_switch [string] \"A\" {\"x\"", "b : simple_switch \"b\""},
         {"OG2(,'or'}, 1, 3)"}, {"a : LIST_SWITCH [ STRING ] \"A\" { \"x\" }"}},
        {"no entries after a failing one", {"arguments", "a : simple_switch \"a\"", "1 : simple_switch \"b\"",
                                            "c : simple_switch \"c\""},
         {"OG3(1)"}, {"a : SIMPLE_SWITCH \"a\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto parsed = parse(c.lines);
        // The result has to be false even where definitions were kept, since a caller cannot tell
        // from the arguments alone that the reading broke off.
        EXPECT_FALSE(parsed.ok);
        EXPECT_EQ(parsed.reports, c.reports);
        EXPECT_EQ(parsed.definitions, c.definitions);
    }
}

// A name the generated class cannot declare, or a number it would hold as another number or as
// no Eiffel number at all, is an error that names the line.
TEST(DescriptionParser, RefusesWhatTheClassCannotHold) {
    // The words come in mixed case because the comparison ignores case: Class and RESULT are
    // refused like end, and reported in small letters.
    for (const char* word : {"end", "Class", "feature", "do", "is", "Current", "RESULT", "void", "creation", "make",
                             "make_from_string", "init", "arguments", "cmd_line", "cmd_line_checked", "arr",
                             "wildcards", "arg_str"}) {
        SCOPED_TRACE(word);
        const auto parsed = parse({"arguments", "a : simple_switch \"a\"", std::string(word) + " : simple_switch \"x\""});
        EXPECT_FALSE(parsed.ok);
        EXPECT_EQ(parsed.reports, Texts{"OG8(" + lower_case(word) + ", 3)"});
    }
    // A value in the allowed list is refused with OG9, an initial one with OG10. Integers end at
    // 32 bits: 2147483647 passes in the first test, 2147483648 is refused here. For reals,
    // overflow, underflow to zero, inf and nan are errors, though strtod would accept the last two
    // as text.
    const struct {
        const char* label;
        std::string entry;
        std::string report;
    } cases[] = {
        {"an allowed integer beyond 32 bits", "n : list_switch [integer] \"N\" {1, 4294967296}", "OG9(45, 2, 4294967296)"},
        {"an allowed integer below 32 bits", "n : list_switch [integer] \"N\" {-2147483649}", "OG9(43, 2, -2147483649)"},
        {"an initial integer beyond 64 bits", "n : once_switch [integer] \"N\" = (99999999999999999999)",
         "OG10(54, 2, 99999999999999999999)"},
        {"an initial integer in a list", "n : list_switch [integer] \"N\" = (1, 2147483648)", "OG10(47, 2, 2147483648)"},
        {"an initial real beyond a double", "r : once_switch [real] \"R\" = (1e999)", "OG10(36, 2, 1e999)"},
        {"an allowed real beyond a double", "r : list_switch [real] \"R\" {2, -1e999}", "OG9(38, 2, -1e999)"},
        {"a real too small for a double", "r : list_switch [real] \"R\" = (1e-999)", "OG10(37, 2, 1e-999)"},
        {"an infinite real", "r : list_switch [real] \"R\" = (inf)", "OG10(34, 2, inf)"},
        {"a real that is no number", "r : list_switch [real] \"R\" = (nan)", "OG10(34, 2, nan)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto parsed = parse({"arguments", c.entry});
        EXPECT_FALSE(parsed.ok);
        EXPECT_EQ(parsed.reports, Texts{c.report});
    }
}

// Variables and switch names are remembered by the parser between scans, so a second description
// can clash with the first. The three scans must run in this order, as the later two depend on
// what the first one stored.
TEST(DescriptionParser, SetsGlobalOptionsAndChecksNamesAcrossFiles) {
    RecordingReporter reporter;
    CMD_LINE_BULDER clb(reporter);
    EXPECT_TRUE(clb.scan({"OPTIONS Expand_Wildcards", "file_access", "arguments", "sep : once_switch [string] \"S\""}));
    // The two words of the options section turn on exactly two of the six flags. Their letter case
    // does not matter here, unlike between angle brackets, where Case_Sensitive is refused above.
    EXPECT_EQ(clb.options(), (OptionFlags{false, true, false, false, false, true}));
    EXPECT_FALSE(clb.scan({"arguments", "sep : simple_switch \"T\""}));
    // The variable is new, but its switch name s equals the S of the first scan when case is
    // ignored, so this gives OG6 where the scan before gave OG5.
    EXPECT_FALSE(clb.scan({"arguments", "other : simple_switch \"s\""}));
    EXPECT_EQ(reporter.reports, (Texts{"OG5(sep)", "OG6(s)"}));
    // Neither failed scan added an argument; the one from the first scan is still there.
    EXPECT_EQ(clb.arguments().size(), 1u);
}

}  // namespace
