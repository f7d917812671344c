#include "messages/message_handler.h"

#include "testing/temp_folder.h"
#include "test_codes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

TEST(MessageFile, ReadsTheTextOfALineOrRejectsIt) {
    TempFolder folder;
    const TestCodes codes({"C"}, {1});
    // A quote right after a percent sign belongs to the text and loses that sign, even if another
    // percent sign stands before it: a%%"b is stored as a%"b, and "a%%" finds no closing quote.
    // Other escapes, such as %N, are stored unexpanded.
    const struct {
        std::string line;
        std::optional<std::string> text;
    } cases[] = {
        {"{C}\t\"x\"", "x"},
        {"{C}\"x\"", "x"},
        {"{C}   \"x\"", "x"},
        {"{C}\t\"x\" junk", "x"},
        {"{C}\t\"\"", ""},
        {"{C}\t\"a%\"b\"", "a\"b"},
        {"{C}\t\"a%%\"b\"", "a%\"b"},
        {"{C}\t\"50%% of %1%N\"", "50%% of %1%N"},
        {"{C}\t\"a%%\"", std::nullopt},
        {"{C}\t\"", std::nullopt},
        {"", std::nullopt},
        {"C}\t\"x\"", std::nullopt},
        {"{D}\t\"x\"", std::nullopt},
        {"{C \"x\"", std::nullopt},
        {"{C}\tx", std::nullopt},
        {"{C}\t\"x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The added line end makes the empty case a file with one empty line, not a file without
        // lines.
        folder.write("m.qnm", c.line + "\n");
        MESSAGE_HANDLER handler(folder.path("m.qnm"), codes);
        ASSERT_TRUE(handler.text());
        // A rejected line keeps its place as nullopt, which differs from the accepted empty text.
        EXPECT_EQ(handler.text()->at(0), c.text);
        EXPECT_EQ(handler.error_code(), c.text ? MESSAGE_HANDLER::file_accepted : MESSAGE_HANDLER::file_invalid);
    }
}

TEST(MessageFile, RecordsWhyAFileDoesNotBelongToTheProgram) {
    TempFolder folder;
    const TestCodes codes({"A", "B", "C"}, {1, 1, 1});
    const auto path = folder.path("m.qnm");
    // The number of lines outranks their content: two lines for three codes are "not actual"
    // although one is malformed too. With the right number, swapped codes make the file invalid
    // and both swapped lines lose their texts. A surplus line adds no entry to the texts.
    const struct {
        const char* label;
        std::string content;
        int error_code;
        MessageTexts texts;
        std::string error;
    } cases[] = {
        {"accepted", "{A}\t\"a\"\n{B}\t\"b\"\n{C}\t\"c\"\n", MESSAGE_HANDLER::file_accepted, {"a", "b", "c"}, ""},
        {"CR LF and no last line end", "{A}\t\"a\"\r\n{B}\t\"b\"\r\n{C}\t\"c\"", MESSAGE_HANDLER::file_accepted,
         {"a", "b", "c"}, ""},
        {"one line too many", "{A}\t\"a\"\n{B}\t\"b\"\n{C}\t\"c\"\n{D}\t\"d\"\n", MESSAGE_HANDLER::file_not_actual,
         {"a", "b", "c"}, "Message file \"" + path + "\" is not actual."},
        {"too few lines, one of them malformed", "{A}\t\"a\"\n{X}\t\"b\"\n", MESSAGE_HANDLER::file_not_actual,
         {"a", std::nullopt}, "Message file \"" + path + "\" is not actual."},
        {"two codes swapped", "{A}\t\"a\"\n{C}\t\"c\"\n{B}\t\"b\"\n", MESSAGE_HANDLER::file_invalid,
         {"a", std::nullopt, std::nullopt}, "Message file \"" + path + "\" is in invalid format."},
        {"a trailing empty line counts", "{A}\t\"a\"\n{B}\t\"b\"\n{C}\t\"c\"\n\n", MESSAGE_HANDLER::file_not_actual,
         {"a", "b", "c"}, "Message file \"" + path + "\" is not actual."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        folder.write("m.qnm", c.content);
        MESSAGE_HANDLER handler(path, codes);
        EXPECT_EQ(handler.error_code(), c.error_code);
        EXPECT_EQ(handler.has_error(), c.error_code != MESSAGE_HANDLER::file_accepted);
        EXPECT_EQ(handler.text(), c.texts);
        EXPECT_EQ(handler.error(), c.error);
    }
}

TEST(MessageFile, CannotReadAMissingFileOrAFolder) {
    TempFolder folder;
    // A path that exists is not enough: a folder under the file's name must be refused like an
    // absent file.
    std::filesystem::create_directory(folder.path("folder.qnm"));
    const TestCodes codes({"A"}, {1});
    for (const auto& path : {folder.path("missing.qnm"), folder.path("folder.qnm")}) {
        SCOPED_TRACE(path);
        MESSAGE_HANDLER handler(path, codes);
        EXPECT_EQ(handler.error_code(), MESSAGE_HANDLER::file_unreadable);
        // Here the whole list is absent, unlike a readable file with rejected lines.
        EXPECT_EQ(handler.text(), std::nullopt);
        EXPECT_EQ(handler.error(), "Cannot read message file \"" + path + "\".");
        EXPECT_EQ(handler.message_text(1, {"p"}, false), "p");
    }
}

TEST(MessageFile, CloseKeepsKindsAndCodesButDropsTexts) {
    TempFolder folder;
    const auto codes = tst_codes();
    folder.write("t.qnm", "{TST 0001}\t\"Cannot open %1\"\n{TST 0002}\t\"b\"\n{TST 0003}\t\"c\"\n");
    MESSAGE_HANDLER handler(folder.path("t.qnm"), codes);
    ASSERT_EQ(handler.message_text(1, {"a.txt"}, false), "Cannot open a.txt");
    handler.close();
    EXPECT_EQ(handler.text(), std::nullopt);
    // The same call as before close now gives the parameter alone. Code and kind come from the
    // table, not from the file, so they survive.
    EXPECT_EQ(handler.message_text(1, {"a.txt"}, false), "a.txt");
    EXPECT_EQ(handler.message_code(1), "TST 0001");
    EXPECT_EQ(handler.message_name(2), "Warning");
}

}  // namespace
