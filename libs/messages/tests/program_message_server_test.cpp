/*
 * Checks the server that joins a program's code table, its message file and its output. The
 * fixture isolates the settings that steer the file search; a test then sets variables, builds the
 * server with a finder and looks at the handler, the kept messages and the streams. A failure to
 * read the message file shows up as the first kept message, and a failed output file is reported
 * through report_failed_output.
 */
#include "messages/program_message_server.h"

#include "testing/file_size_limit.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "test_codes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The test program's table as a program's generated MESSAGE_CODE holds it.
class MESSAGE_CODE : public TestCodes {
public:
    MESSAGE_CODE() : TestCodes(tst_codes()) {}
};

// Runs in an empty current folder, with an empty registry, no QN_ variables and a program
// folder of its own.
class MessageServer : public testing::Test {
protected:
    MessageServer() : old_folder(std::filesystem::current_path()) {
        for (const char* name : {"work", "hives", "qd", "program"}) std::filesystem::create_directory(folder.path(name));
        environment.set("WIN32_REGISTRY_DIR", folder.path("hives").c_str());
        environment.unset_prefixed("QN_");
        std::filesystem::current_path(folder.path("work"));
    }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time folder itself goes.
    ~MessageServer() override { std::filesystem::current_path(old_folder); }

    // Built anew on each call, after the test has set its variables.
    QN_FILE_FINDER finder() const { return QN_FILE_FINDER(QN_ENVIRONMENT(), folder.path("program") + "/tool"); }

    TempFolder folder;
    ScopedEnvironment environment;
    std::ostringstream screen;
    const std::filesystem::path old_folder;
};

TEST_F(MessageServer, FindsTheMessageFileAlongTheSettings) {
    // Moved to qd, the file can be reached only through QN_Data; the current folder stays empty.
    std::filesystem::rename(write_tst_file(folder), folder.path("qd/t.qnm"));
    environment.set("QN_Data", folder.path("qd").c_str());
    ProgramMessageServer<MESSAGE_CODE> server("t.qnm", {}, finder(), screen);
    // The server keeps the bare name it was given, while the handler holds the path that was
    // found.
    EXPECT_EQ(server.message_file_name(), "t.qnm");
    EXPECT_EQ(server.pm().handler().file_name(), folder.path("qd") + "/t.qnm");
    EXPECT_EQ(server.pm().messages_count(), 0);
    server.pm().info(3, {});
    EXPECT_EQ(screen.str(), "Done.\n");
    EXPECT_EQ(&server.pm().po(), &server.po());
}

TEST_F(MessageServer, OpensTheBareNameWhenNothingIsSet) {
    ProgramMessageServer<MESSAGE_CODE> server("t.qnm", {}, finder(), screen);
    EXPECT_EQ(server.pm().handler().file_name(), "t.qnm");
    ASSERT_EQ(server.pm().messages_count(), 1);
    EXPECT_EQ(server.pm().messages()[0]->out(), "Cannot read message file \"t.qnm\".");
}

TEST_F(MessageServer, FirstOutputIsCreatedOnFirstUse) {
    ProgramMessageServer<MESSAGE_CODE> server("t.qnm", {"first.out", 'f'}, finder(), screen);
    // The fault of the missing message file is already recorded at this point, but recording
    // writes nothing. The file appears with the first text, here from display.
    EXPECT_FALSE(std::filesystem::exists(folder.path("work/first.out")));
    server.pm().display(std::nullopt, std::nullopt);
    EXPECT_EQ(server.po().target(), 'f');
    server.po().close();
    EXPECT_EQ(folder.read("work/first.out"), "Cannot read message file \"t.qnm\".\n");
    EXPECT_EQ(screen.str(), "");
}

// A failed output file is reported once, with the output when it reaches the screen, else on
// standard error, where a user who kept the output off the screen still sees it.
TEST_F(MessageServer, ReportsAFailedOutputFileWhereTheUserSeesIt) {
    std::filesystem::rename(write_tst_file(folder), folder.path("work/t.qnm"));
    for (const char target : {'b', 'f'}) {
        SCOPED_TRACE(target);
        std::ostringstream output;
        std::ostringstream errors;
        std::istringstream keyboard;
        ProgramMessageServer<MESSAGE_CODE> server("t.qnm", {"o.out", target}, finder(), output, keyboard, errors);
        server.pm().set_echo(true);
        {
            // 100 characters cannot fit into 4 bytes, so the write fails. The report is made while
            // the limit still holds.
            const FileSizeLimit limit(4);
            server.po().put(std::string(100, 'x'));
            EXPECT_TRUE(server.report_failed_output(1));
        }
        EXPECT_FALSE(server.report_failed_output(1)) << "told once";

        // Number 1 selects the text for the report: its first parameter is the file name, its
        // second the step that failed.
        const std::string report = "Error TST 0001: Cannot open o.out\n(code write)";
        EXPECT_EQ(output.str(), target == 'b' ? std::string(100, 'x') + "\n" + report + "\n" : "");
        EXPECT_EQ(errors.str(), target == 'b' ? "" : report + "\n");
        EXPECT_EQ(server.pm().errors_count(), 1);
        // Echo was on before the report and must be on after it, whichever way the report went.
        EXPECT_TRUE(server.pm().echo_on());
    }
}

}  // namespace
