/*
 * Exercises the text, number, date and array helpers of BASICS, then the shared services that
 * TARN_SERVER hands out. Most tests walk a table of inputs and expected answers, and name the
 * input when a check fails. Helpers that print are run inside console_of, which swaps the buffer
 * of std::cout for the time of the call and returns what was written. The trace file test depends
 * on process-wide state: it must make the first call for that file, because the place of the file
 * is settled then.
 */
#include <gtest/gtest.h>

#include "fields/data_type_constants.h"
#include "fields/tarn_miscellaneous.h"
#include "fields/tarn_type_convertor.h"
#include "fields/type_analyzer.h"
#include "odbc/basics.h"
#include "odbc/odbc_constants.h"
#include "odbc/query_constants.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_failure.h"
#include "odbc/tarn_server.h"
#include "odbc/tarn_wapi_server.h"
#include "sql/sql_parser.h"
#include "sql/string_operations.h"
#include "scripted_person.h"
#include "testing/temp_folder.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using Strings = BASICS::Strings;

// The old buffer has to go back before the function returns: out dies here, and std::cout would
// otherwise keep writing to a destroyed buffer.
std::string console_of(auto action) {
    std::ostringstream out;
    auto* old = std::cout.rdbuf(out.rdbuf());
    action();
    std::cout.rdbuf(old);
    return out.str();
}

TEST(Basics, TraceCutsLongLinesToTheirEnds) {
    const std::string head(50, 'a');
    const std::string tail(50, 'b');
    const std::string line = console_of([&] { BASICS::trace_list({head, tail}); });
    // The two pieces join to 100 characters. The first 59 stay (50 of head, 9 of tail), then come
    // three dots and the last 16, so with the leading star the line has 1 + 59 + 3 + 16 = 79
    // characters.
    EXPECT_EQ(line, "*" + head + std::string(9, 'b') + "..." + std::string(16, 'b'));
    EXPECT_EQ(line.size(), 79u);
    EXPECT_EQ(console_of([&] { BASICS::trace_list({"ab", "c"}); }), "*abc");
    // Unlike trace_list above, sys_error ends its line itself.
    EXPECT_EQ(console_of([&] { BASICS::sys_error({"failed"}); }), "*failed\n");
    EXPECT_EQ(console_of([&] { BASICS::print_list({"a", "b"}); }), "ab");
}

TEST(Basics, SplitsLinesAtCrLf) {
    const struct {
        std::optional<std::string> text;
        Strings lines;
    } cases[] = {
        {std::nullopt, {}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"x\ny", {"x\ny"}},
    };
    // Only the pair CR LF parts lines, so a lone LF stays inside its line. A CR LF at the very end
    // opens no further line, while two in a row give an empty one. A void text has no lines at
    // all.
    for (const auto& c : cases) EXPECT_EQ(BASICS::split_lines(c.text), c.lines) << c.text.value_or("void");
}

TEST(Basics, JoinsAndReplacesText) {
    EXPECT_EQ(BASICS::conc({"a", std::nullopt, "b"}), "ab");
    EXPECT_EQ(BASICS::conc_nl({"a", "b"}), "a\nb");
    // The separator follows each line, the last included, whereas conc_nl puts its line break only
    // between lines.
    EXPECT_EQ(BASICS::combine_lines({"a", "b"}, ";"), "a;b;");
    EXPECT_EQ(BASICS::combine_lines({"a", "b"}, std::nullopt), "ab");
    std::string text = "a.b.c";
    // The replacement contains the pattern itself, so the search must go on behind the inserted
    // text; starting again at the same place would never end.
    BASICS::replace_in_string(text, ".", "..");
    EXPECT_EQ(text, "a..b..c");
}

TEST(Basics, ChecksAnswersDatesAndLengths) {
    const struct {
        const char* text;
        bool logical, yes;
    } answers[] = {{"j", true, true}, {"N", true, false}, {"yes", false, false}, {"", false, false}};
    // A proper answer and a true answer are separate questions: "N" is proper but not true, and
    // "yes" is neither, although it starts with a letter that looks like one.
    for (const auto& a : answers) {
        EXPECT_EQ(BASICS::proper_logical(std::string(a.text)), a.logical) << a.text;
        EXPECT_EQ(BASICS::is_true(std::string(a.text)), a.yes) << a.text;
    }
    EXPECT_FALSE(BASICS::proper_logical(std::nullopt));
    // The first eight characters decide, so text after them does no harm.
    for (const char* date : {"20010203", "19011231xx"}) EXPECT_TRUE(BASICS::proper_date(date)) << date;
    // Refused in turn: the year 1900, month 13, day 32, seven digits only, and a letter among the
    // digits.
    for (const char* date : {"19000101", "20011301", "20010132", "2001010", "2001a101"}) {
        EXPECT_FALSE(BASICS::proper_date(date)) << date;
    }
    std::string text = "  abc ";
    // The text is trimmed in place before it is measured: six characters become three, which just
    // fits the limit.
    EXPECT_TRUE(BASICS::proper_length(text, 3));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(BASICS::array_index({"a", "b"}, "b"), 2);
    // Positions count from one, which leaves 0 free to mean that the text is not in the list.
    EXPECT_EQ(BASICS::array_index({"a", "b"}, "c"), 0);
    // The result is the fraction written as a whole number: 2.25 gives 25 at two digits, and
    // 3.14159 gives 14159 at five.
    EXPECT_EQ(BASICS::round_2(2.25), 25);
    EXPECT_EQ(BASICS::round_5(3.14159), 14159);
}

TEST(Basics, ArrayPositionsCountFromOne) {
    std::vector<int> array = {10, 20, 30};
    const struct {
        int i;
        bool proper;
    } positions[] = {{0, false}, {1, true}, {3, true}, {4, false}, {-1, false}};
    for (const auto& p : positions) EXPECT_EQ(BASICS::proper_a_index(array, p.i), p.proper) << p.i;

    BASICS::add_a_element(array, std::optional<int>(40));
    // A void element is skipped and leaves no gap, so the array grows by one here, not by two.
    BASICS::add_a_element(array, std::optional<int>());
    EXPECT_EQ(array, (std::vector<int>{10, 20, 30, 40}));
    BASICS::delete_a_element(array, 2);
    EXPECT_EQ(array, (std::vector<int>{10, 30, 40}));
    BASICS::delete_a_element(array, 3);
    // The new value comes before the position: 5 goes to position 1. The deletion above took 40,
    // which had moved to position 3.
    BASICS::replace_a_element(array, 5, 1);
    EXPECT_EQ(array, (std::vector<int>{5, 30}));
    // Two elements are left, so 3 is just past the end and 0 just before the start. Both calls
    // must throw before they touch the array.
    EXPECT_THROW(BASICS::delete_a_element(array, 3), std::out_of_range);
    EXPECT_THROW(BASICS::replace_a_element(array, 1, 0), std::out_of_range);
    EXPECT_EQ(array, (std::vector<int>{5, 30}));
}

TEST(Basics, ValidObjectsAreNotVoidAndArraysNotEmpty) {
    EXPECT_FALSE(BASICS::valid_object(std::optional<std::string>()));
    EXPECT_TRUE(BASICS::valid_object(std::optional<std::string>("")));
    // An empty list counts as not valid, while an empty text is valid; only a void text is not.
    EXPECT_FALSE(BASICS::valid_object(std::optional<Strings>(Strings{})));
    EXPECT_TRUE(BASICS::valid_object(std::optional<Strings>(Strings{"a"})));
    EXPECT_FALSE(BASICS::valid_object(std::optional<std::vector<int>>()));
}

TEST(Basics, KernelConversionsReadAndWriteNumbers) {
    EXPECT_EQ(BASICS::char_to_string('x'), "x");
    EXPECT_EQ(BASICS::integer_to_string(-42), "-42");
    const struct {
        double x;
        const char* text;
    } doubles[] = {{2.5, "2.5"}, {-0.1, "-0.1"}, {1e21, "1e+21"}, {3, "3"}};
    // Each number goes to text and back, so the text must keep enough digits to give the same
    // double again.
    for (const auto& d : doubles) {
        EXPECT_EQ(BASICS::double_to_string(d.x), d.text);
        EXPECT_EQ(BASICS::string_to_double(d.text), d.x) << d.text;
    }
    EXPECT_EQ(BASICS::string_to_integer(" 17 "), 17);
    // The lowest 32-bit integer is still accepted; 2147483648 in the table below is one above the
    // highest and is refused.
    EXPECT_EQ(BASICS::string_to_integer("-2147483648"), -2147483648);
    const struct {
        const char* text;
        const char* failure;
    } wrong[] = {{"12a", "(10) TARN_TYPE_CONVERTOR.s2i: syntax error"},
                 {"2147483648", "(11) TARN_TYPE_CONVERTOR.s2i: out of range"}};
    for (const auto& w : wrong) {
        try {
            BASICS::string_to_integer(w.text);
            // ADD_FAILURE lets the loop go on to the next text, where FAIL would leave the test.
            ADD_FAILURE() << w.text << ": no failure";
        } catch (const TarnFailure& failure) {
            EXPECT_STREQ(failure.what(), w.failure);
        }
    }
    EXPECT_THROW(BASICS::string_to_double("x1"), TarnFailure);
    // The time of day is dropped and the date stays as it was.
    EXPECT_EQ(BASICS::as_date({{2001, 2, 3}, {4, 5, 6, 7}}), (Date{2001, 2, 3}));
}

// The test program's only use of the trace file, which is made once a process.
TEST(Basics, TraceFileIsEmptiedOnFirstUseAndKeptOpenForReadingAndWriting) {
    const TempFolder folder;
    folder.write("ora.log", "old trace\n");
    const std::filesystem::path before = std::filesystem::current_path();
    // The log is opened by its bare name in the current directory, so the directory is changed
    // just for the first call and put back at once.
    std::filesystem::current_path(folder.path(""));
    std::fstream& trace = BASICS::the_trace_file();
    std::filesystem::current_path(before);
    EXPECT_EQ(folder.read("ora.log"), "");
    trace << "line\n" << std::flush;
    EXPECT_EQ(folder.read("ora.log"), "line\n");
    // A stream that was written must be repositioned before it is read; this also takes the
    // reading back to the first byte.
    trace.seekg(0);
    std::string line;
    std::getline(trace, line);
    EXPECT_EQ(line, "line");
    EXPECT_EQ(&BASICS::the_trace_file(), &trace);
    // The second call hands out the open stream without emptying the file again.
    EXPECT_EQ(folder.read("ora.log"), "line\n");
}

// Each shared service is one object for the whole program and answers as its class does.
TEST(TarnServer, ServicesAreSharedAndAnswerForTheirClasses) {
    EXPECT_EQ(&TARN_SERVER::misc(), &TARN_SERVER::misc());
    EXPECT_EQ(&TARN_SERVER::parser(), &TARN_SERVER::parser());
    EXPECT_EQ(TARN_SERVER::const_().sql_c_slong, -16);
    EXPECT_EQ(TARN_SERVER::eh().msgs(2), "not found");
    EXPECT_EQ(TARN_SERVER::misc().field_type(1003), "INTEGER");
    EXPECT_TRUE(TARN_SERVER::ntc().c2b('Y'));
    EXPECT_EQ(TARN_SERVER::tan().analyze(Value(3)), 1003);
    // The analyzer is one for everybody, so what it classified is there for the next caller.
    EXPECT_EQ(TARN_SERVER::tan().integer_value(), 3);
    EXPECT_TRUE(TARN_SERVER::tconst().valid_type(1009));
    EXPECT_TRUE(TARN_SERVER::parser().valid_identifier("t_1"));
    EXPECT_EQ(TARN_SERVER::strops().trim("  a "), "a");
    EXPECT_EQ(&TARN_SERVER::qconst(), &TARN_SERVER::qconst());
    EXPECT_EQ(TARN_SERVER::wapi().desktop_window(), desktop_window());
    EXPECT_NE(desktop_window(), nullptr);
    EXPECT_EQ(&TARN_SERVER::env(), &TARN_SERVER::env());
    // The service must hold the same command line that Google Test kept for itself when it was
    // started.
    EXPECT_EQ(TARN_SERVER::env(), ::testing::internal::GetArgvs());
}

}  // namespace
