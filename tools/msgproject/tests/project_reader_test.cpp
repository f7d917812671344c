/*
 * Loads small project files and checks the messages held, the errors reported and the progress
 * printed. A project is read as type declarations first, then messages of the form
 * {code}<name>@type:"text". Loading adds to what the builder already holds and checks new names
 * and codes against it, while make() returns to an empty project with the predefined types.
 * Reading stops at the first faulty item, but the messages accepted before it stay. Reports are
 * compared as "code: parameters", with line and column counted from 1.
 */
#include "project_fixture.h"

#include <string>
#include <vector>

namespace {

using ProjectReader = ProjectTest;

TEST_F(ProjectReader, ReadsGoodProjects) {
    // The last rows fix how a line end closes an item. After a code, name or type text the reader
    // passes over one character where the closing sign would stand, so in "{X1\n#<a>" the '#' is
    // consumed and reading goes on at '<'. A message's type name has no closing sign, so nothing
    // is skipped and the colon may begin the next line.
    const struct {
        const char* label;
        std::string content;
        std::vector<std::string> messages;
    } cases[] = {
        {"header only", "<alert>(Alert)\n", {}},
        {"blanks, TABs and empty lines around every item",
         "\n \t<alert>  (  Alert  )\n\n\t{ X1 }  < b >\t@ alert\t: \"x\"\n\n{X2}<a>@error:\"y\"\n\n\n",
         {"a|X2|error|y", "b|X1|alert|x"}},
        {"CR LF line ends", "{X1}<a>@error:\"x\"\r\n{X2}<b>@warning:\"y\"\r\n", {"a|X1|error|x", "b|X2|warning|y"}},
        {"a code keeps its inner blank", "{TFG 0107}<a>@error:\"x\"", {"a|TFG 0107|error|x"}},
        {"a declared type may begin with a digit", "<9lives>(Cat)\n{X1}<a>@9lives:\"x\"", {"a|X1|9lives|x"}},
        {"a name may begin with a digit", "{X1}<1a>@error:\"x\"", {"1a|X1|error|x"}},
        {"names differing in case are two names", "{X1}<abc>@error:\"x\"\n{X2}<Abc>@error:\"y\"",
         {"Abc|X2|error|y", "abc|X1|error|x"}},
        {"escapes and parameter references",
         "{X1}<a>@error:\"\"\n{X2}<b>@error:\"say %\"hi%\"\"\n{X3}<c>@error:\"100%% done\"\n"
         "{X4}<d>@error:\"%%1 is %1%N\"\n{X5}<e>@error:\"%(%T%)%U\"",
         {"a|X1|error|", "b|X2|error|say \"hi\"", "c|X3|error|100% done", "d|X4|error|%1 is %1\n",
          "e|X5|error|" + std::string("[\t]\0", 4)}},
        {"a blank between two messages on one line", "{X1}<a>@error:\"x\" {X2}<b>@error:\"y\"",
         {"a|X1|error|x", "b|X2|error|y"}},
        {"a code ended by its line end passes over the next line's first character",
         "{X1\n#<a>@error:\"x\"", {"a|X1|error|x"}},
        {"a name ended by its line end passes over the next line's first character",
         "{X1}<a\n#@error:\"x\"", {"a|X1|error|x"}},
        {"a type name ended by its line end is followed by the colon on the next line",
         "{X1}<a>@error\n:\"x\"", {"a|X1|error|x"}},
        {"a type text ended by its line end passes over the next line's first character",
         "<alert>(Alert\n#{X1}<a>@alert:\"x\"", {"a|X1|alert|x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears messages and declared types. Rows share names, codes and the type alert, which
        // would otherwise be reported as used twice.
        mb.make();
        // The reporter only appends, and make() does not empty it.
        pm.reports.clear();
        folder.write("p.mtf", c.content);
        mb.load("p.mtf");
        EXPECT_EQ(pm.reports, std::vector<std::string>{});
        EXPECT_EQ(held(), c.messages);
    }
}

TEST_F(ProjectReader, ReportsTheFirstErrorOfABadProject) {
    // Positions show how far the reader got. In "{  }" the blanks are skipped, so the empty code
    // is reported at column 4. At the end of the file the position is the start of the next line,
    // as 2, 1 for "<"; after "<alert" the character in place of '>' is passed over first, giving
    // 2, 2. In the row with two messages on one line, the quote at column 17 closes the text, the
    // '{' at 18 is passed over and the error falls at 19.
    const struct {
        const char* label;
        std::string content;
        std::vector<std::string> reports;
        std::vector<std::string> messages;
    } cases[] = {
        {"empty file", "", {"MT2: {' or '<, 1, 1, p.mtf"}, {}},
        {"empty lines only", "\n\n", {"MT2: {' or '<, 3, 1, p.mtf"}, {}},
        {"another character in the header", "<alert>(A)\nx", {"MT2: {' or '<, 2, 1, p.mtf"}, {}},
        {"empty type name", "<>(X)", {"MT10: 1, 2, p.mtf"}, {}},
        {"type name at the end of the file", "<", {"MT2: >, 2, 1, p.mtf", "MT10: 2, 1, p.mtf"}, {}},
        {"no parenthesis after a type name", "<alert>x", {"MT2: (, 1, 8, p.mtf"}, {}},
        {"type declaration ends after its name", "<alert", {"MT2: (, 2, 2, p.mtf"}, {}},
        {"empty type text", "<alert>(  )", {"MT9: 1, 11, p.mtf"}, {}},
        {"type text at the end of the file", "<alert>(", {"MT2: ), 2, 1, p.mtf", "MT9: 2, 1, p.mtf"}, {}},
        {"type name not an identifier", "<_alert>(A)", {"MT13: _alert"}, {}},
        {"type name ending in an underscore", "<alert_>(A)", {"MT13: alert_"}, {}},
        {"predefined type error declared", "<error>(E)", {"MT14: error"}, {}},
        {"predefined type fatal_error declared", "<fatal_error>(E)", {"MT14: fatal_error"}, {}},
        {"predefined type information declared", "<information>(E)", {"MT14: information"}, {}},
        {"predefined type warning declared", "<warning>(W)", {"MT8: warning"}, {}},
        {"a new type declared twice", "<alert>(A)\n<alert>(B)", {"MT8: alert"}, {}},
        {"empty code", "{}<a>@error:\"x\"", {"MT3: 1, 2, p.mtf"}, {}},
        {"code of blanks", "{  }<a>@error:\"x\"", {"MT3: 1, 4, p.mtf"}, {}},
        {"no name after the code", "{X1}a", {"MT2: <, 1, 5, p.mtf"}, {}},
        {"empty name", "{X1}<>@error:\"x\"", {"MT4: 1, 6, p.mtf"}, {}},
        {"name at the end of the file", "{X1}<", {"MT2: >, 2, 1, p.mtf", "MT4: 2, 1, p.mtf"}, {}},
        {"no at sign", "{X1}<a", {"MT2: @, 2, 2, p.mtf"}, {}},
        {"empty type name of a message", "{X1}<a>@:\"x\"", {"MT2: :, 1, 9, p.mtf"}, {}},
        {"undeclared type", "{X1}<a>@alert:\"x\"", {"MT11: alert, a"}, {}},
        {"no colon", "{X1}<a>@error\n\"x\"", {"MT2: :, 2, 1, p.mtf"}, {}},
        {"no opening quote", "{X1}<a>@error: x", {"MT2: \", 1, 16, p.mtf"}, {}},
        {"no closing quote", "{X1}<a>@error:\"x", {"MT2: \", 1, 17, p.mtf"}, {}},
        {"text spanning lines", "{X1}<a>@error:\"x\ny\"", {"MT2: \", 1, 17, p.mtf"}, {}},
        {"name not an identifier", "{X1}<a-b>@error:\"x\"", {"MT12: a-b"}, {}},
        {"name used twice", "{X1}<a>@error:\"x\"\n{X2}<a>@error:\"y\"", {"MT6: a, X2, X1"}, {"a|X1|error|x"}},
        {"code used twice", "{X1}<a>@error:\"x\"\n{X1}<b>@error:\"y\"", {"MT7: X1"}, {"a|X1|error|x"}},
        {"the character after a closing quote is passed over",
         "{X1}<a>@error:\"x\"{X2}<b>@error:\"y\"", {"MT2: {, 1, 19, p.mtf"}, {"a|X1|error|x"}},
        {"a last line of blanks expects one more message", "{X1}<a>@error:\"x\"\n \t \n",
         {"MT2: {, 3, 1, p.mtf"}, {"a|X1|error|x"}},
        {"a declaration after the messages", "{X1}<a>@error:\"x\"\n<alert>(A)", {"MT2: {, 2, 1, p.mtf"},
         {"a|X1|error|x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        mb.make();
        pm.reports.clear();
        out.str("");
        folder.write("p.mtf", c.content);
        mb.load("p.mtf");
        EXPECT_EQ(pm.reports, c.reports);
        // Messages before the faulty item remain held; loading is not undone.
        EXPECT_EQ(held(), c.messages);
        // The closing line with the total belongs to a successful load.
        EXPECT_EQ(out.str().find("loaded"), std::string::npos);
    }
}

TEST_F(ProjectReader, PrintsProgressPerMessageAndTheTotalHeld) {
    folder.write("p.mtf", "{X3}<b>@error: \"B %1\"\n{X1}<a>@information: \"A%N\"\n{X2}<c>@warning: \"C 100%% done\"\n");
    folder.write("q.mtf", "\n{Y1}<d>@error:\"D\"\n");
    mb.load("p.mtf");
    // The figure is cut, not rounded: two of three gives 66. The 77 blanks between carriage
    // returns wipe the progress line before the total is printed over it.
    EXPECT_EQ(out.str(), "\r33% processed\r66% processed\r100% processed\r" + std::string(77, ' ') +
                             "\r3 messages loaded from project file 'p.mtf'.\n");
    out.str("");
    mb.load("q.mtf");
    // The expected figure equals messages read over lines in the file, here one of two because of
    // the leading empty line. The total counts what the builder holds, three from the first file
    // and one from this.
    EXPECT_EQ(out.str(), "\r50% processed\r" + std::string(77, ' ') + "\r4 messages loaded from project file 'q.mtf'.\n");
    folder.write("h.mtf", "<alert>(Alert)\n");
    out.str("");
    mb.load("h.mtf");
    // Without messages no figure appears, but the wiping and the total still do.
    EXPECT_EQ(out.str(), "\r" + std::string(77, ' ') + "\r4 messages loaded from project file 'h.mtf'.\n");
    EXPECT_EQ(pm.reports, std::vector<std::string>{});
}

// The second file's names and codes fall between the first file's, and come out of order.
TEST_F(ProjectReader, KeepsWhatAnEarlierFileAddedAndChecksAgainstIt) {
    folder.write("a.mtf", "<alert>(Alert)\n{X1}<a>@alert:\"x\"\n{X3}<c>@error:\"w\"");
    // The type alert is declared in the first file and still known here. The third message reuses
    // code X1 and is refused after the first two were taken.
    folder.write("b.mtf", "{X4}<d>@alert:\"y\"\n{X2}<b>@error:\"v\"\n{X1}<e>@error:\"z\"");
    folder.write("c.mtf", "{X0}<0>@error:\"u\"\n{X9}<c>@error:\"t\"");
    mb.load("a.mtf");
    mb.load("b.mtf");
    mb.load("c.mtf");
    // MT6 names the message, the refused code and the code already held under that name.
    EXPECT_EQ(pm.reports, (std::vector<std::string>{"MT7: X1", "MT6: c, X9, X3"}));
    EXPECT_EQ(held(), (std::vector<std::string>{"0|X0|error|u", "a|X1|alert|x", "b|X2|error|v", "c|X3|error|w",
                                                "d|X4|alert|y"}));
    // X9 is missing because a message refused for its name must not leave its code behind.
    EXPECT_EQ(mb.message_codes(), (std::vector<std::string>{"X0", "X1", "X2", "X3", "X4"}));
}

// 250 messages on 250 lines run the figure from 0 to 100, each figure several times over.
TEST_F(ProjectReader, PrintsTheProgressLineOnlyWhenItsFigureChanges) {
    std::string project;
    for (int n = 1; n <= 250; ++n) project += "{X" + std::to_string(n) + "}<m" + std::to_string(n) + ">@error:\"t\"\n";
    folder.write("p.mtf", project);
    mb.load("p.mtf");
    std::string progress;
    // Messages 1 and 2 both give 0 (0.4 and 0.8 cut), message 3 gives 1 (1.2), and message 250
    // gives 100. A figure that repeats must not print again.
    for (int percent = 0; percent <= 100; ++percent) progress += "\r" + std::to_string(percent) + "% processed";
    EXPECT_EQ(out.str(), progress + "\r" + std::string(77, ' ') + "\r250 messages loaded from project file 'p.mtf'.\n");
}

TEST_F(ProjectReader, ReportsAFileThatCannotBeOpened) {
    // A folder exists under its name, yet it has to fail at the same step as a missing file, with
    // the system's own reason.
    std::filesystem::create_directory(folder.path("folder.mtf"));
    const struct {
        const char* name;
        const char* report;
    } cases[] = {
        {"missing.mtf", "MT1: missing.mtf, open, No such file or directory"},
        {"folder.mtf", "MT1: folder.mtf, open, Is a directory"},
    };
    for (const auto& c : cases) {
        pm.reports.clear();
        mb.load(c.name);
        EXPECT_EQ(pm.reports, std::vector<std::string>{c.report});
    }
    // Neither progress nor a total is printed when opening fails.
    EXPECT_EQ(out.str(), "");
}

TEST_F(ProjectReader, StartsANewProjectWithThePredefinedTypes) {
    folder.write("p.mtf", "<alert>(Alert)\n{X1}<a>@alert:\"x\"");
    mb.load("p.mtf");
    // Removes the declared type alert together with the message that uses it.
    mb.make();
    std::vector<std::string> types;
    for (const auto& type : mb.msg_types()) types.push_back(type->name() + "|" + type->text());
    EXPECT_EQ(types, (std::vector<std::string>{"error|Error", "fatal_error|Fatal error", "information|Information",
                                               "warning|Warning"}));
    EXPECT_TRUE(mb.messages().empty());
    // Codes must go as well, or loading the same project again would report them as duplicates.
    EXPECT_TRUE(mb.message_codes().empty());
}

TEST(ScanName, AcceptsIdentifiersOnly) {
    // ASCII letters and digits may stand anywhere, including a digit in front, but an underscore
    // only between other characters. The two bytes "\xc3\xa4" are a UTF-8 letter and are refused.
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"a", true}, {"a_b9", true}, {"9a", true}, {"A", true}, {"_a", false}, {"a_", false},
        {"_", false}, {"", false}, {"a-b", false}, {"a b", false}, {"\xc3\xa4", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MESSAGES_BUILDER::scan_name(c.name), c.accepted) << c.name;
}

}  // namespace
