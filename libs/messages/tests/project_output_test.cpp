/*
 * Checks where PROJECT_OUTPUT sends text and how it prints values. A target letter selects the
 * screen, the file, both or neither; make changes target and file, put writes according to them,
 * and close ends the file and returns to the screen. Tests read the string stream that plays the
 * screen and the file on disk, then compare the two. The remaining tests cover failed files,
 * separators, reading a character and comparing optional names.
 */
#include "messages/project_output.h"

#include "testing/file_size_limit.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace {

class ProjectOutput : public testing::Test {
protected:
    std::string file(const std::string& name) const {
        return std::filesystem::exists(folder.path(name)) ? folder.read(name) : "<none>";
    }

    TempFolder folder;
    std::ostringstream screen;
    std::istringstream keyboard;
    // Declared after the streams it is given, so they exist before it and are destroyed after it.
    PROJECT_OUTPUT po{std::nullopt, 's', screen, keyboard};
};

TEST_F(ProjectOutput, SendsOutputWhereTheTargetSays) {
    // put_newline writes a line feed to both places, but reset_line writes a carriage return to
    // the screen and a line feed to the file. The unknown letter x behaves like n: no output, and
    // no file is created.
    const struct {
        char target;
        std::string screen;
        std::string file;
    } cases[] = {
        {'s', "a\n\r", "<none>"},
        {'f', "", "a\n\n"},
        {'b', "a\n\r", "a\n\n"},
        {'n', "", "<none>"},
        {'x', "", "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        std::ostringstream out;
        {
            // The inner block ends this object, and with it the use of the file, before the file
            // is read.
            PROJECT_OUTPUT target(folder.path(std::string(1, c.target) + ".out"), c.target, out);
            target.put("a");
            target.put_newline();
            target.reset_line();
        }
        EXPECT_EQ(out.str(), c.screen);
        EXPECT_EQ(file(std::string(1, c.target) + ".out"), c.file);
    }
}

TEST_F(ProjectOutput, SameFileAgainKeepsItOpen) {
    po.make(folder.path("o.out"), 'f');
    po.put("1");
    po.make(folder.path("o.out"), 'b');
    po.put("2");
    // Switching to the screen without a name does not end the file. Naming o.out again goes on
    // after the 2 instead of starting over: the file gets 1, 2 and 4, the screen 2 and 3.
    po.make(std::nullopt, 's');
    po.put("3");
    po.make(folder.path("o.out"), 'f');
    po.put("4");
    po.close();
    EXPECT_EQ(file("o.out"), "124");
    EXPECT_EQ(screen.str(), "23");
}

TEST_F(ProjectOutput, AnotherFileTakesWhatComesAfter) {
    po.make(folder.path("a.out"), 'f');
    po.put("before");
    po.make(folder.path("b.out"), 'f');
    po.put("after");
    EXPECT_EQ(po.target(), 'f');
    EXPECT_EQ(po.file_name(), folder.path("b.out"));
    // The first file is complete on disk as soon as another one takes over, without a call of
    // close.
    EXPECT_EQ(file("a.out"), "before");
    po.close();
    EXPECT_EQ(file("b.out"), "after");
    EXPECT_EQ(screen.str(), "");
}

TEST_F(ProjectOutput, FileLeftOpenKeepsWhatWasWritten) {
    po.make(folder.path("o.out"), 'f');
    po.put("kept");
    po.make(std::nullopt, 's');
    // The switch away from the file also writes out what was pending, so the text can be read
    // although close was not called.
    EXPECT_EQ(file("o.out"), "kept");
    EXPECT_TRUE(po.is_to_screen());
    EXPECT_FALSE(po.is_to_file());
    // This follows the present target and not the past: text did go to the file earlier.
    EXPECT_FALSE(po.was_file_used());
}

TEST_F(ProjectOutput, FileThatCannotBeCreatedFallsBackToScreen) {
    po.make(folder.path("missing/o.out"), 'b');
    po.put("x");
    // Target b asked for both places; when the file cannot be created, the screen alone remains
    // and no file name is kept.
    EXPECT_EQ(po.target(), 's');
    EXPECT_FALSE(po.was_file_used());
    EXPECT_EQ(po.file_name(), std::nullopt);
    EXPECT_EQ(screen.str(), "x");
}

// What went to the screen goes on going there, whole; what the file alone took goes nowhere.
TEST_F(ProjectOutput, FileThatCannotBeWrittenIsToldOnceAndGetsNothingMoreWhileTheTargetStays) {
    for (const char target : {'f', 'b'}) {
        SCOPED_TRACE(target);
        screen.str("");
        // The second round names the same file on the same object, so it also shows that make
        // starts afresh after a failed write.
        po.make(folder.path("o.out"), target);
        EXPECT_EQ(po.take_failure(), std::nullopt);
        {
            const FileSizeLimit limit(4);
            po.put(std::string(10000, 'x'));
            // Taking the failure hands it over and clears it; the later call in this round gets
            // nothing.
            const std::optional<files::FileFailure> failure = po.take_failure();
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->file(), folder.path("o.out"));
            EXPECT_EQ(failure->step(), files::Step::write);
            EXPECT_EQ(failure->code(), std::errc::file_too_large);
        }
        po.put("after");
        // A failed write drops the file name but leaves the target. With f the word "after"
        // therefore goes nowhere instead of turning up on the screen.
        EXPECT_EQ(po.target(), target);
        EXPECT_EQ(po.file_name(), std::nullopt);
        EXPECT_EQ(screen.str(), target == 'b' ? std::string(10000, 'x') + "after" : "");
        EXPECT_EQ(folder.read("o.out").find("after"), std::string::npos);
        EXPECT_EQ(po.take_failure(), std::nullopt) << "told once";
    }
    po.make(folder.path("missing/o.out"), 'f');
    const std::optional<files::FileFailure> failure = po.take_failure();
    ASSERT_TRUE(failure) << "a file that cannot be created";
    EXPECT_EQ(failure->file(), folder.path("missing/o.out"));
    EXPECT_EQ(failure->step(), files::Step::create);
    EXPECT_EQ(failure->code(), std::errc::no_such_file_or_directory);
    // Failing to create the file does change the target, unlike failing to write to it.
    EXPECT_EQ(po.target(), 's');
}

TEST_F(ProjectOutput, CloseReturnsToTheScreen) {
    po.make(folder.path("o.out"), 'f');
    EXPECT_TRUE(po.was_file_used());
    po.close();
    po.put("x");
    EXPECT_EQ(po.target(), 's');
    EXPECT_EQ(po.file_name(), std::nullopt);
    EXPECT_FALSE(po.was_file_used());
    // make alone created the file, so it exists and is empty; the x came after close.
    EXPECT_EQ(file("o.out"), "");
    EXPECT_EQ(screen.str(), "x");
}

TEST_F(ProjectOutput, PutsValuesArraysAndVoid) {
    const struct {
        const char* label;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*put)(PROJECT_OUTPUT&);
        std::string printed;
    } cases[] = {
        {"array", [](PROJECT_OUTPUT& o) { o.put(Parameters{"a", "b"}); }, "a, b"},
        {"array without separator", [](PROJECT_OUTPUT& o) { o.xput(Parameters{"a", "b"}); }, "ab"},
        {"void", [](PROJECT_OUTPUT& o) { o.put(Parameter()); }, "Void"},
        {"void array", [](PROJECT_OUTPUT& o) { o.xput(std::nullopt); }, "Void"},
        {"void string", [](PROJECT_OUTPUT& o) { o.put_string(std::nullopt); }, "Void"},
        {"part of a text", [](PROJECT_OUTPUT& o) { o.put_text(std::string_view("abc").substr(1)); }, "bc"},
        {"with line end", [](PROJECT_OUTPUT& o) { o.putln(1); o.xputln(Parameters{2, 3}); }, "1\n23\n"},
        {"own separator",
         [](PROJECT_OUTPUT& o) {
             // The separator also applies inside the nested array, which is why 1 and 2 are joined
             // by it.
             o.set_separator(" | ");
             o.put(Parameters{"a", Parameters{1, 2}});
         },
         "a | 1 | 2"},
        {"numbers and characters",
         [](PROJECT_OUTPUT& o) {
             o.put_integer(-5);
             o.put_int(6);
             // The float prints in its own shortest form. Widened to double first, it would print
             // as 0.10000000149011612.
             o.put_real(0.1f);
             o.put_double(0.1);
             o.put_character('c');
             o.put_char('d');
         },
         "-560.10.1cd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::ostringstream out;
        // A fresh object for each case keeps a changed separator from leaking into the next one.
        PROJECT_OUTPUT o(std::nullopt, 's', out);
        c.put(o);
        EXPECT_EQ(out.str(), c.printed);
    }
}

TEST_F(ProjectOutput, MakeRestoresTheDefaultSeparator) {
    po.set_separator("; ");
    // The default comes back even though this call changes neither target nor file.
    po.make(std::nullopt, 's');
    EXPECT_EQ(po.separator(), ", ");
    EXPECT_EQ(po.to_string(Parameters{1, 2}), "1, 2");
}

// Counts the flushes of standard output.
class FlushCounter : public std::stringbuf {
public:
    int flushes = 0;

protected:
    // std::ostream::flush reaches its buffer through sync, so this is the place to count.
    int sync() override {
        ++flushes;
        return std::stringbuf::sync();
    }
};

TEST(ProjectOutputInput, GetCharFlushesStandardOutputFirst) {
    FlushCounter counter;
    std::ostream out(&counter);
    std::istringstream in("y");
    PROJECT_OUTPUT po(std::nullopt, 's', out, in);
    // The prompt has no line end and causes no flush by itself; get_char has to flush before it
    // waits for input.
    po.put("Continue? ");
    EXPECT_EQ(counter.flushes, 0);
    EXPECT_EQ(po.get_char(), 'y');
    EXPECT_EQ(counter.flushes, 1);
    EXPECT_EQ(po.last_char(), 'y');
    // The input held one character. At its end get_char gives the NUL character, and last_char
    // follows.
    EXPECT_EQ(po.get_char(), '\0');
    EXPECT_EQ(po.last_char(), '\0');
}

TEST(ProjectOutputNames, DifferWhenExactlyOneIsVoidOrBothDiffer) {
    // Two voids count as the same name, and letter case matters.
    const struct {
        std::optional<std::string> a;
        std::optional<std::string> b;
        bool different;
    } cases[] = {
        {std::nullopt, std::nullopt, false},
        {"a", std::nullopt, true},
        {std::nullopt, "a", true},
        {"a", "a", false},
        {"a", "A", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.value_or("Void") + " " + c.b.value_or("Void"));
        EXPECT_EQ(PROJECT_OUTPUT::different(c.a, c.b), c.different);
    }
}

}  // namespace
