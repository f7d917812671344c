/*
 * Checks STANDARD_MESSAGES from recording a message to its printed form: line wrapping, display
 * and echo, filters, the error limit and faults of the message file. error, warning and message
 * keep objects in the list for a later display, whereas info prints at once. Output goes through a
 * PROJECT_OUTPUT onto a string stream, which the tests compare literally, line feeds included.
 * Number and kind filters act both when a message arrives and when the list is displayed.
 */
#include "messages/standard_messages.h"

#include "testing/temp_folder.h"
#include "test_codes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::size_t> line_lengths(const std::string& text) {
    std::vector<std::size_t> lengths;
    std::istringstream lines(text);
    // std::getline yields no extra line after a closing line feed, while an empty line in the
    // middle counts with length 0.
    for (std::string line; std::getline(lines, line);) lengths.push_back(line.size());
    return lengths;
}

std::string without_line_feeds(std::string text) {
    std::erase(text, '\n');
    return text;
}

std::string numbered_words(int count) {
    std::string words;
    for (int i = 1; i <= count; ++i) words += (i > 1 ? " word" : "word") + std::string(i < 10 ? "0" : "") + std::to_string(i);
    return words;
}

class StandardMessages : public testing::Test {
protected:
    TempFolder folder;
    const TestCodes codes = tst_codes();
    std::ostringstream screen;
    PROJECT_OUTPUT po{std::nullopt, 's', screen};
    // Needs folder, codes and po already built, so it must stay the last member.
    STANDARD_MESSAGES pm{write_tst_file(folder), codes, po};
};

TEST(MessageWrapping, BreaksBeforeTheLastBlankThatFits) {
    const std::string words = "Error TST 0001: " + numbered_words(29);
    // 16 characters of head, 29 words of 6 and 28 blanks between them make 218.
    ASSERT_EQ(words.size(), 218u);
    const struct {
        const char* label;
        std::string text;
        int indent;
        int width;
        std::vector<std::size_t> lengths;
    } cases[] = {
        {"words", words, 0, 75, {71, 70, 70, 7}},
        {"exactly the width", std::string(75, 'x'), 0, 75, {75}},
        {"one beyond the width", std::string(76, 'x'), 0, 75, {74, 2}},
        {"line feeds start new lines", std::string(70, 'x') + "\n" + std::string(70, 'y'), 0, 75, {70, 70}},
        {"the limit restarts after a line feed", "ab\n" + std::string(80, 'y'), 0, 75, {2, 74, 6}},
        {"indent shortens the first line", std::string(80, 'x'), 10, 75, {64, 16}},
        {"blank right after the start", "a " + std::string(80, 'x'), 0, 50, {1, 49, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string text = c.text;
        STANDARD_MESSAGES::prepare_message(text, c.indent, c.width);
        EXPECT_EQ(line_lengths(text), c.lengths);
        // Wrapping may only insert line feeds, so no blank is lost or replaced.
        EXPECT_EQ(without_line_feeds(text), without_line_feeds(c.text));
    }
    std::string text = words;
    STANDARD_MESSAGES::prepare_message(text, 0, 75);
    // These words have a blank in reach of every limit, so each break must stand directly before
    // one.
    for (auto start = text.find('\n'); start != std::string::npos; start = text.find('\n', start + 1))
        EXPECT_EQ(text[start + 1], ' ');
}

TEST_F(StandardMessages, WrapsDisplayedMessagesOnlyAboveWidth40) {
    const struct {
        int width;
        std::vector<std::size_t> lengths;
    } cases[] = {{75, {74, 26}}, {41, {40, 40, 20}}, {40, {100}}, {10, {100}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        screen.str("");
        pm.set_width(c.width);
        // Number 0 has no head, so the text is exactly 100 letters. Width 41 still wraps, into 40,
        // 40 and 20; width 40 leaves one line.
        pm.display_message(WARNING(0, {std::string(100, 'x')}, pm.handler()));
        EXPECT_EQ(line_lengths(screen.str()), c.lengths);
    }
}

TEST_F(StandardMessages, RecordsQuietlyAndDisplaysOnRequest) {
    pm.error(1, {"a.txt", 7});
    pm.warning(2, {});
    pm.message(3, {});
    EXPECT_EQ(screen.str(), "");
    EXPECT_EQ(pm.messages_count(), 3);
    EXPECT_EQ(pm.errors_count(), 1);
    pm.display("Head", "Foot");
    // Display ends each message with a line feed. Message 3 brings one of its own, which gives the
    // empty line before the foot.
    EXPECT_EQ(screen.str(),
              "Head\nError TST 0001: Cannot open a.txt\n(code 7)\nWarning TST 0002: Say \"hi\"\n"
              "Information TST 0003: Done.\n\nFoot\n");
}

TEST_F(StandardMessages, EchoPrintsEachKeptMessageBetweenLineFeeds) {
    pm.set_echo(true);
    pm.warning(2, {});
    EXPECT_EQ(screen.str(), "\nWarning TST 0002: Say \"hi\"\n");
}

TEST_F(StandardMessages, InfoPrintsAtOnceWithoutKeepingIt) {
    // Disabling number 3 has no effect on info, which prints without consulting the filters.
    pm.disable(3);
    pm.info(2, {});
    pm.info(3, {});
    EXPECT_EQ(screen.str(), "Say \"hi\"Done.\n");
    EXPECT_EQ(pm.messages_count(), 0);
}

TEST_F(StandardMessages, FiltersByNumberAndKind) {
    pm.disable(1);
    pm.disable_type(4);
    pm.error(1, {});
    pm.warning(2, {});
    // Counted as an error because it came through error, although the table calls number 3 an
    // information. The two messages before it are dropped, one by its number, the other by its
    // kind.
    pm.error(3, {});
    EXPECT_EQ(pm.messages_count(), 1);
    EXPECT_EQ(pm.errors_count(), 1);
    pm.enable(1);
    pm.enable_type(4);
    pm.warning(2, {});
    pm.error(1, {"b", 2});
    // The warning is already in the list; disabling it now still keeps it out of the display.
    pm.disable(2);
    EXPECT_TRUE(pm.has_messages_for_print());
    pm.display(std::nullopt, std::nullopt);
    EXPECT_EQ(screen.str(), "Information TST 0003: Done.\n\n\nError TST 0001: Cannot open b\n(code 2)\n");
}

TEST_F(StandardMessages, NothingToPrintWhenAllKeptMessagesAreDisabled) {
    EXPECT_FALSE(pm.has_messages_for_print());
    pm.warning(2, {});
    // The list is not empty here, but its only message has a disabled kind.
    pm.disable_type(4);
    EXPECT_FALSE(pm.has_messages_for_print());
}

TEST_F(StandardMessages, ResetKeepsFiltersAndEcho) {
    pm.set_echo(true);
    pm.disable(2);
    pm.error(1, {});
    pm.reset();
    EXPECT_EQ(pm.messages_count(), 0);
    EXPECT_EQ(pm.errors_count(), 0);
    // Removes the echo of the first error, so that only output after reset is compared.
    screen.str("");
    pm.warning(2, {});
    // Kept and echoed, while the warning before it is neither: both echo and the filter on number
    // 2 outlived reset.
    pm.error(3, {});
    EXPECT_EQ(pm.messages_count(), 1);
    EXPECT_EQ(screen.str(), "\nInformation TST 0003: Done.\n\n");
}

TEST_F(StandardMessages, SetOutputModeSwitchesTheOutputObject) {
    pm.set_output_mode(folder.path("t.out"), 'f');
    pm.info(2, {});
    // The messages work on the very object the test holds, not on a copy.
    EXPECT_EQ(po.target(), 'f');
    EXPECT_EQ(screen.str(), "");
    po.close();
    EXPECT_EQ(folder.read("t.out"), "Say \"hi\"");
}

// Counts how often the list reports that its error limit is reached.
class LimitedMessages : public STANDARD_MESSAGES {
public:
    using STANDARD_MESSAGES::STANDARD_MESSAGES;
    void stop_after_n_errors() override { ++stops; }
    int stops = 0;
};

TEST(MessageLimit, CallsTheHookFromTheLimitOnAndGoesOn) {
    TempFolder folder;
    const auto codes = tst_codes();
    std::ostringstream screen;
    PROJECT_OUTPUT po(std::nullopt, 's', screen);
    LimitedMessages pm(write_tst_file(folder), codes, po);
    pm.set_max_error_count(2);
    // With a limit of 2 the second error calls the hook and the third calls it again. Warnings do
    // not call it, and all five messages are kept.
    const struct {
        bool error;
        int stops;
    } steps[] = {{true, 0}, {false, 0}, {true, 1}, {false, 1}, {true, 2}};
    for (const auto& step : steps) {
        if (step.error)
            pm.error(1, {});
        else
            pm.warning(2, {});
        EXPECT_EQ(pm.stops, step.stops);
    }
    EXPECT_EQ(pm.messages_count(), 5);
}

TEST(MessageFileFault, GivesOneWarningAndMessagesShowTheirParameters) {
    TempFolder folder;
    // Named relative to the folder, so the warning fits its line however long the temporary
    // folder's name is.
    const std::filesystem::path previous_folder = std::filesystem::current_path();
    std::filesystem::current_path(folder.path(""));
    const auto codes = tst_codes();
    const struct {
        const char* label;
        std::string content;
        std::string first_line;
    } cases[] = {
        {"missing", "", "Cannot read message file \"t.qnm\"."},
        {"foreign", "{XYZ 0001}\t\"a\"\n{XYZ 0002}\t\"b\"\n{XYZ 0003}\t\"c\"\n",
         "Message file \"t.qnm\" is in invalid format."},
        {"malformed", "garbage\n{TST 0002}\t\"b\"\n{TST 0003}\t\"c\"\n", "Message file \"t.qnm\" is in invalid format."},
        {"not actual", "{TST 0009}\t\"a\"\n", "Message file \"t.qnm\" is not actual."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Empty content means no file at all. That case must come first, because the later ones
        // leave t.qnm in the folder.
        if (!c.content.empty()) folder.write("t.qnm", c.content);
        std::ostringstream screen;
        PROJECT_OUTPUT po(std::nullopt, 's', screen);
        STANDARD_MESSAGES pm("t.qnm", codes, po);
        pm.error(1, {"a.txt", 7});
        pm.display(std::nullopt, std::nullopt);
        // In all four cases number 1 has no text, so its parameters follow the head directly. The
        // fault stands first in the list, without a head, and does not count as an error.
        EXPECT_EQ(screen.str(), c.first_line + "\nError TST 0001: a.txt7\n");
        EXPECT_EQ(pm.errors_count(), 1);
    }
    std::filesystem::current_path(previous_folder);
}

}  // namespace
