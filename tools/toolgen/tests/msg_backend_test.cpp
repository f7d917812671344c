/*
 * Tests the message back-end from both ends. The first tests use a MESSAGE_CODE table and message
 * file made during the build, partly at compile time, so wrong numbers stop the compilation. The
 * others run the toolgen program in a fresh folder and compare its exit code, its standard error
 * and the files it leaves.
 */
#include "message_code.h"

#include "messages/message_handler.h"

#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The table made at build time from sample.mtf.
TEST(MessageTable, NumbersTheMessagesInNameOrder) {
    static_assert(MESSAGE_CODE::almost_full == 1 && MESSAGE_CODE::banner == 2 && MESSAGE_CODE::cannot_open == 3 &&
                  MESSAGE_CODE::look_out == 4 && MESSAGE_CODE::zed == 5);
    // Types are numbered by name too, from alert to warning, separately from the messages.
    static_assert(MESSAGE_CODE::alert == 1 && MESSAGE_CODE::error == 2 && MESSAGE_CODE::fatal_error == 3 &&
                  MESSAGE_CODE::information == 4 && MESSAGE_CODE::warning == 5);
    // number_of() compares whole codes, so the mere beginning "TG" finds nothing and gives 0.
    static_assert(MESSAGE_CODE::number_of("TG 0003") == MESSAGE_CODE::look_out && MESSAGE_CODE::number_of("TG") == 0);
    const MESSAGE_CODE table;
    // The codes stand in the order of the message numbers, not sorted themselves: "TG 0004"
    // belongs to almost_full, number 1. The last one shows that a backslash survives the generated
    // literal.
    EXPECT_EQ(table.codes(), (std::vector<std::string>{"TG 0004", "TG 0001", "TG 0002", "TG 0003", "TG\\5"}));
    // Read by the numbers above: warning, information, error, alert, fatal_error.
    EXPECT_EQ(table.types(), (std::vector<std::uint8_t>{5, 4, 2, 1, 3}));
    const struct {
        int id;
        std::string name;
    } kinds[] = {
        {MESSAGE_CODE::almost_full, "Warning"}, {MESSAGE_CODE::banner, "Information"},
        {MESSAGE_CODE::cannot_open, "Error"},   {MESSAGE_CODE::look_out, "Alert \"loud\""},
        {MESSAGE_CODE::zed, "Fatal error"},     {0, "Message"},
    };
    // The quotes in the alert's name test the escaping of type texts, and id 0 tests the default
    // name.
    for (const auto& k : kinds) EXPECT_EQ(table.message_name(k.id), k.name) << k.id;
}

TEST(MessageTable, ReadsTheMessageFileMadeWithIt) {
    const MESSAGE_CODE table;
    MESSAGE_HANDLER handler(qn::testing::build_path(SAMPLE_QNM), table);
    EXPECT_EQ(handler.error_code(), MESSAGE_HANDLER::file_accepted);
    // Quotes, a percent sign, a line end and a lone backslash must all come through the message
    // file unchanged.
    EXPECT_EQ(handler.message_text(MESSAGE_CODE::look_out, {"x"}, false), "Say \"x\" and 100% more");
    EXPECT_EQ(handler.message_text(MESSAGE_CODE::cannot_open, {"p.mtf"}, false), "Cannot open p.mtf.\n");
    EXPECT_EQ(handler.message_text(MESSAGE_CODE::zed, {}, false), "\\");
}

// Runs toolgen in `folder`; gives its exit code, its standard error in `errors`.
int run_toolgen(const TempFolder& folder, const std::string& arguments, std::string& errors) {
    // The cd makes the file names in arguments and messages relative to the folder. The
    // redirection takes effect after it, so the file "stderr" lands there too and shows up in the
    // folder's entries.
    const std::string command = "cd '" + folder.path("") + "' && '" + qn::testing::build_path(TOOLGEN) + "' " + arguments + " 2>stderr";
    const int status = std::system(command.c_str());
    errors = folder.read("stderr");
    // A toolgen ended by a signal gives -1, which matches no expected exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ToolgenMsg, StopsWithoutWritingOnAnErrorInTheProject) {
    const struct {
        const char* label;
        std::string project;
        std::string errors;
    } cases[] = {
        {"project error", "{X1}<a>@alert:\"x\"", "toolgen msg: MT11 (alert, a)\n"},
        {"text ending in a percent sign", "{X1}<a>@error:\"100%%\"", "toolgen msg: MT5 (a)\n"},
        {"name beginning with a digit", "{X1}<1a>@error:\"x\"", "toolgen msg: '1a' is not a C++ identifier\n"},
        {"keyword", "<delete>(Gone)", "toolgen msg: 'delete' is not a C++ identifier\n"},
        {"double underscore", "{X1}<a__b>@error:\"x\"", "toolgen msg: 'a__b' is not a C++ identifier\n"},
        {"name of the class itself", "{X1}<codes>@error:\"x\"",
         "toolgen msg: 'codes' is a name of the generated class itself\n"},
        {"message named like a type", "{X1}<warning>@error:\"x\"", "toolgen msg: 'warning' names both a message and a type\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.write("p.mtf", c.project);
        std::string errors;
        EXPECT_EQ(run_toolgen(folder, "msg p.mtf message_code.h p.qnm", errors), 1);
        EXPECT_EQ(errors, c.errors);
        // Neither output may exist, nor any leftover of a started write.
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"p.mtf", "stderr"}));
    }
}

TEST(ToolgenMsg, ShowsItsUsageForWrongArguments) {
    TempFolder folder;
    std::string errors;
    // The empty line and "other" get the usage from main, which lists all back-ends; the other
    // three reach msg_backend with zero, two and four arguments.
    for (const char* arguments : {"", "msg", "msg p.mtf h.h", "msg p.mtf h.h p.qnm extra", "other"}) {
        EXPECT_EQ(run_toolgen(folder, arguments, errors), 2) << arguments;
        EXPECT_NE(errors.find("toolgen msg <project.mtf> <message_code.h> <messages.qnm>"), std::string::npos) << errors;
    }
}

TEST(ToolgenMsg, ReportsAnOutputItCannotWrite) {
    TempFolder folder;
    folder.write("p.mtf", "{X1}<a>@error:\"x\"");
    // A folder under the output's name makes the write fail whatever rights the user has. The
    // header is written before it without trouble, so the one error names p.qnm.
    std::filesystem::create_directory(folder.path("p.qnm"));
    std::string errors;
    EXPECT_EQ(run_toolgen(folder, "msg p.mtf message_code.h p.qnm", errors), 1);
    EXPECT_EQ(errors, "toolgen msg: MT1 (p.qnm)\n");
}

}  // namespace
